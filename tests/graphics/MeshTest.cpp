/*
 * Checks the text keys under which meshes are shared and the vertices built for a quad; requests
 * with equal keys return the same pointer.
 */
#include "graphics/Mesh.h"

#include <gtest/gtest.h>

TEST(Mesh, QuadKeysUseTwoDecimalsSoNearEqualRequestsShareAMesh)
{
    EXPECT_EQ(QuadMeshKey({0.5f, 0.5f}, {1, 1}), "Q:0.50,0.50,1.00,1.00");
    // 0.501 prints as 0.50, so both requests form the same key.
    EXPECT_EQ(GetQuadMesh({0.5f, 0.5f}, {1, 1}), GetQuadMesh({0.501f, 0.5f}, {1, 1}));
    EXPECT_EQ(GetQuadMesh({0.5f, 0.5f}, {1, 1}), GetSpriteQuad());
    EXPECT_NE(GetQuadMesh({1, 1}, {1, -1}), GetSpriteQuad());
}

TEST(Mesh, QuadPutsTextureRowZeroAtTheTopEdge)
{
    const auto v = QuadVertices({2, 3}, {0.5f, 0.25f});
    ASSERT_EQ(v.size(), 6u);
    // Two clockwise triangles share the diagonal from top right to bottom left. The top edge, y =
    // 3, has texture v = 0.
    const Vec2f positions[] = {{2, 3}, {2, -3}, {-2, -3}, {2, 3}, {-2, -3}, {-2, 3}};
    const Vec2f uvs[] = {{0.5f, 0}, {0.5f, 0.25f}, {0, 0.25f}, {0.5f, 0}, {0, 0.25f}, {0, 0}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(v[i].position, positions[i]) << i;
        EXPECT_EQ(v[i].textureCoord, uvs[i]) << i;
        EXPECT_EQ(v[i].color, Color{}) << i;
    }
}

TEST(Mesh, VertexMeshKeyListsEveryVertexOnItsOwnLine)
{
    const std::vector<Vertex> vertices = {{{0, 1.5f}, {0.25f, 1}, {1, 0.5f, 0, 1}}, {{-2, 0}, {0, 0}, {1, 1, 1, 1}}};
    EXPECT_EQ(VertexMeshKey(vertices), "NQ:1{0,1.5}{0.25,1}{1,0.5,0,1}\nNQ:2{-2,0}{0,0}{1,1,1,1}");
    Mesh* mesh = GetVertexMesh(vertices);
    EXPECT_EQ(mesh, GetVertexMesh(vertices));
    // A zero half size, since this mesh was not made as a quad.
    EXPECT_EQ(mesh->halfSize, Vec2f(0, 0));
}
