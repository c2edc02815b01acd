/*
 * Builds meshes on the CPU and shares them through a cache keyed by their contents. GL names come
 * later, when a mesh is first bound, and are made again once the context number changes. The
 * vertex buffer belongs to the mesh, so its own vertex array and those of instance buffers read
 * the same vertices.
 */
#include "graphics/Mesh.h"

#include "graphics/GL.h"
#include "graphics/GlContext.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <sstream>
#include <unordered_map>

namespace
{
std::unordered_map<std::string, std::unique_ptr<Mesh>>& MeshCache()
{
    static std::unordered_map<std::string, std::unique_ptr<Mesh>> cache;
    return cache;
}

// Runs make only on a miss. The cache owns the mesh through a unique_ptr, so the returned pointer
// stays good when the map rehashes; callers must not delete it.
template <typename MakeMesh>
Mesh* Cached(const std::string& key, MakeMesh&& make)
{
    auto& cache = MeshCache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second.get();
    std::unique_ptr<Mesh> mesh = make();
    Mesh* shared = mesh.get();
    cache.emplace(key, std::move(mesh));
    return shared;
}
}

// Two triangles sharing a diagonal, with texture v running down from 0 at the top edge. For h
// (0.5, 0.5) and uv (1, 1), corner (0.5, 0.5) gets (1, 0) and corner (-0.5, -0.5) gets (0, 1).
std::vector<Vertex> QuadVertices(Vec2f h, Vec2f uv)
{
    const Color white;
    return {
        {{h.x, h.y}, {uv.x, 0.0f}, white}, {{h.x, -h.y}, {uv.x, uv.y}, white},  {{-h.x, -h.y}, {0.0f, uv.y}, white},
        {{h.x, h.y}, {uv.x, 0.0f}, white}, {{-h.x, -h.y}, {0.0f, uv.y}, white}, {{-h.x, h.y}, {0.0f, 0.0f}, white},
    };
}

// Half size 0.5 by 0.5 with uv 1 by 1 gives "Q:0.50,0.50,1.00,1.00"; the "Q:" start keeps these
// keys apart from the "NQ:" ones of vertex lists.
std::string QuadMeshKey(Vec2f halfSize, Vec2f uvSize)
{
    char key[128];
    std::snprintf(key, sizeof(key), "Q:%.2f,%.2f,%.2f,%.2f", halfSize.x, halfSize.y, uvSize.x, uvSize.y);
    return key;
}

std::string VertexMeshKey(const std::vector<Vertex>& vertices)
{
    std::ostringstream key;
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const Vertex& v = vertices[i];
        if (i > 0)
            key << '\n';
        key << "NQ:" << i + 1 << '{' << v.position.x << ',' << v.position.y << "}{" << v.textureCoord.x << ','
            << v.textureCoord.y << "}{" << v.color.r << ',' << v.color.g << ',' << v.color.b << ',' << v.color.a << '}';
    }
    return key.str();
}

Mesh* GetQuadMesh(Vec2f halfSize, Vec2f uvSize)
{
    return Cached(QuadMeshKey(halfSize, uvSize),
                  [&]
                  {
                      auto mesh = std::make_unique<Mesh>();
                      mesh->vertices = QuadVertices(halfSize, uvSize);
                      mesh->halfSize = halfSize;
                      mesh->uvSize = uvSize;
                      return mesh;
                  });
}

Mesh* GetVertexMesh(const std::vector<Vertex>& vertices)
{
    return Cached(VertexMeshKey(vertices),
                  [&]
                  {
                      auto mesh = std::make_unique<Mesh>();
                      mesh->vertices = vertices;
                      return mesh;
                  });
}

Mesh* GetSpriteQuad()
{
    static Mesh* quad = GetQuadMesh({0.5f, 0.5f}, {1.0f, 1.0f});
    return quad;
}

void Mesh::ForgetStaleNames() const
{
    if (namesContext == CurrentGlContext())
        return;
    // The old names are dropped, not deleted: in the current context the same numbers could belong
    // to other objects.
    vertexArray = 0;
    vertexBuffer = 0;
    namesContext = CurrentGlContext();
}

unsigned Mesh::VertexArray() const
{
    if (!GlReady())
        return 0;
    ForgetStaleNames();
    if (vertexArray == 0)
    {
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        // Called while the vertex array is bound, so that the array records the attribute setup.
        BindVertexAttributes(*this);
        glBindVertexArray(0);
    }
    return vertexArray;
}

void BindVertexAttributes(const Mesh& mesh)
{
    mesh.ForgetStaleNames();
    if (mesh.vertexBuffer == 0)
    {
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        // Uploaded once per context, so changes to the vertices after this do not reach the
        // buffer.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
    }
    // Needed when the buffer already existed and the block above was skipped: the pointers below
    // take whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, textureCoord)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}
