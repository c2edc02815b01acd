/*
 * Keeps a vertex array that joins a mesh's vertices to a per-instance buffer. Reserve, Upload and
 * Draw first go through MakeNames, so an object built before GL is ready, or kept into a later
 * context, gets its names on next use.
 */
#include "graphics/InstanceBuffer.h"

#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/Mesh.h"
#include "graphics/WindowState.h"

InstanceBuffer::InstanceBuffer(const Mesh& mesh, std::size_t instanceSize, DescribeAttributes describe)
    : mesh(mesh), instanceSize(instanceSize), describe(describe)
{
    MakeNames();
}

void InstanceBuffer::MakeNames()
{
    if (!GlReady())
        return;
    if (namesContext == CurrentGlContext() && vertexArray != 0)
        return;
    namesContext = CurrentGlContext();
    // The new buffer has no storage yet; a capacity kept from an earlier context would make Upload
    // skip the allocation.
    capacity = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &instanceBuffer);
    glBindVertexArray(vertexArray);
    BindVertexAttributes(mesh);
    // Attribute pointers record the buffer bound when they are set, so this bind must follow the
    // mesh's attributes and precede describe.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    describe();
    glBindVertexArray(0);
}

InstanceBuffer::~InstanceBuffer()
{
    // Batches that outlive the window (the particle pools, at exit) go with their context;
    // a GL call after it is gone would crash, and in a later context the names are not ours.
    if (window == nullptr || namesContext != CurrentGlContext())
        return;
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void InstanceBuffer::Reserve(std::size_t instances)
{
    MakeNames();
    if (instances <= capacity || !GlReady())
        return;
    capacity = instances;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * instanceSize), nullptr, GL_DYNAMIC_DRAW);
}

void InstanceBuffer::Upload(const void* instances, std::size_t newCount)
{
    MakeNames();
    count = newCount;
    if (count == 0 || !GlReady())
        return;
    if (count > capacity)
    {
        // Starts at 64 and doubles until the count fits: 100 instances in an empty buffer give
        // 128, and 300 later give 512.
        std::size_t grown = capacity == 0 ? 64 : capacity;
        while (grown < count)
            grown *= 2;
        Reserve(grown);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * instanceSize), instances);
}

void InstanceBuffer::Draw()
{
    MakeNames();
    if (count == 0)
        return;
    glBindVertexArray(vertexArray);
    glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.vertices.size()), static_cast<GLsizei>(count));
    glBindVertexArray(0);
}
