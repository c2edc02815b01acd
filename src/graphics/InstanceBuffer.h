#pragma once

#include <cstddef>

struct Mesh;

// A vertex array that draws one mesh many times from a per-instance buffer. The buffer
// grows by doubling and is never shrunk, so a warmed-up batch uploads with one
// sub-buffer update and no allocation.
class InstanceBuffer
{
public:
    using DescribeAttributes = void (*)();

    InstanceBuffer(const Mesh& mesh, std::size_t instanceSize, DescribeAttributes describe);
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Allocates room for this many instances up front (contents undefined until the next
    // upload); never shrinks.
    void Reserve(std::size_t instances);
    void Upload(const void* instances, std::size_t count);
    // Draws the uploaded instances with the program and texture bound by the caller.
    void Draw();

    std::size_t Capacity() const { return capacity; }
    std::size_t Count() const { return count; }

private:
    // Makes the vertex array and the instance buffer, the first time in each GL context.
    void MakeNames();

    const Mesh& mesh;
    std::size_t instanceSize;
    DescribeAttributes describe;
    unsigned namesContext = 0;
    unsigned vertexArray = 0;
    unsigned instanceBuffer = 0;
    std::size_t capacity = 0;
    std::size_t count = 0;
};
