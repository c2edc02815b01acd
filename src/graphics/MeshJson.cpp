/*
 * Turns a mesh into JSON and back in three forms, tested in the same order both ways: a vertex
 * list, a quad given by its two sizes, and an empty object for the unit sprite quad. Reading ends
 * in GetVertexMesh or GetQuadMesh, so no Mesh is built here directly.
 */
#include "graphics/MeshJson.h"

#include "graphics/Mesh.h"

namespace
{
constexpr Vec2f SpriteHalfSize{0.5f, 0.5f};
constexpr Vec2f SpriteUvSize{1.0f, 1.0f};
}

Json MeshToJson(const Mesh& mesh)
{
    Json j = Json::object();
    // A zero half size marks a free mesh, which is described by its vertices alone.
    if (mesh.halfSize == Vec2f(0.0f, 0.0f))
    {
        Json vertices = Json::array();
        for (const Vertex& v : mesh.vertices)
        {
            Json vertex = Json::object();
            vertex["position"] = v.position;
            vertex["textureCoord"] = v.textureCoord;
            vertex["color"] = v.color;
            vertices.push_back(std::move(vertex));
        }
        j["vertices"] = std::move(vertices);
    }
    else if (!(mesh.halfSize == SpriteHalfSize && mesh.uvSize == SpriteUvSize))
    {
        j["halfSize"] = mesh.halfSize;
        j["uvSize"] = mesh.uvSize;
    }
    return j;
}

Mesh* MeshFromJson(const Json& j)
{
    if (j.contains("vertices"))
    {
        std::vector<Vertex> vertices;
        for (const Json& v : j.at("vertices").get<std::vector<Json>>())
            vertices.push_back(
                {v.at("position").get<Vec2f>(), v.at("textureCoord").get<Vec2f>(), v.at("color").get<Color>()});
        return GetVertexMesh(vertices);
    }
    // Both keys are needed; with only one of them the unit sprite quad is returned.
    if (j.contains("halfSize") && j.contains("uvSize"))
        return GetQuadMesh(j.at("halfSize").get<Vec2f>(), j.at("uvSize").get<Vec2f>());
    return GetQuadMesh(SpriteHalfSize, SpriteUvSize);
}
