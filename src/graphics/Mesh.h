#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

// One vertex as the vertex shaders read it: 32 bytes, tightly packed.
struct Vertex
{
    Vec2f position;     // location 0
    Vec2f textureCoord; // location 1
    Color color;        // location 2
};
static_assert(sizeof(Vertex) == 32);

// A triangle list shared by pointer between all its users; cached for the whole run.
// It reaches the GPU on first use, so meshes can be made and compared without a context.
struct Mesh
{
    std::vector<Vertex> vertices;
    Vec2f halfSize; // (0, 0) for a free mesh
    Vec2f uvSize;
    mutable unsigned vertexArray = 0;
    mutable unsigned vertexBuffer = 0;
    mutable unsigned namesContext = 0; // the GL context the two names above were made in

    // The vertex array to draw with, uploading the vertices the first time (in each context).
    unsigned VertexArray() const;
    // Drops names made in an earlier GL context, so they are made again in this one.
    void ForgetStaleNames() const;
};

// The six vertices of a quad; texture row 0 sits at the +y edge.
std::vector<Vertex> QuadVertices(Vec2f halfSize, Vec2f uvSize);

// Cache keys: requests whose keys agree share one mesh.
std::string QuadMeshKey(Vec2f halfSize, Vec2f uvSize);
std::string VertexMeshKey(const std::vector<Vertex>& vertices);

Mesh* GetQuadMesh(Vec2f halfSize, Vec2f uvSize);
Mesh* GetVertexMesh(const std::vector<Vertex>& vertices);

// The unit sprite quad, halfSize (0.5, 0.5) and uvSize (1, 1).
Mesh* GetSpriteQuad();

// Points the current vertex array's locations 0-2 at a mesh's vertex buffer (uploading
// the mesh first if needed).
void BindVertexAttributes(const Mesh& mesh);
