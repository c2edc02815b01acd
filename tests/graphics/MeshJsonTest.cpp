/*
 * Checks that meshes survive the way to Json and back. Equal descriptions lead to one shared mesh,
 * so the tests compare pointers instead of vertices. The sprite quad becomes an empty object,
 * other quads their two sizes, and free meshes a list of vertices.
 */
#include "graphics/MeshJson.h"

#include "graphics/Mesh.h"

#include <gtest/gtest.h>

TEST(MeshJson, QuadsRoundTripAndTheSpriteQuadIsAnEmptyObject)
{
    EXPECT_EQ(MeshToJson(*GetSpriteQuad()).dump(), "{}");
    EXPECT_EQ(MeshFromJson(Json::parse("{}")), GetSpriteQuad());
    EXPECT_EQ(MeshFromJson(Json::parse(R"({"halfSize": [2, 2]})")), GetSpriteQuad()) << "half a quad is no quad";

    Mesh* square = MeshFromJson(Json::parse(R"({"halfSize": [1, 1], "uvSize": [1, 1]})"));
    EXPECT_EQ(square, GetQuadMesh({1, 1}, {1, 1}));
    EXPECT_EQ(MeshToJson(*square).dump(), R"({"halfSize":[1.0,1.0],"uvSize":[1.0,1.0]})");
}

TEST(MeshJson, FreeMeshesKeepEveryVertex)
{
    const Json j = Json::parse(R"({"vertices": [
        {"position": [0, 1], "textureCoord": [0.5, 0], "color": [1, 0, 0, 1]},
        {"position": [-1, -1], "textureCoord": [0, 1], "color": [0, 1, 0, 0.5]},
        {"position": [1, -1], "textureCoord": [1, 1], "color": [0, 0, 1, 1]}]})");
    Mesh* triangle = MeshFromJson(j);
    ASSERT_EQ(triangle->vertices.size(), 3u);
    // This vertex alone has an alpha other than 1, so a dropped alpha would show.
    EXPECT_EQ(triangle->vertices[1].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(MeshFromJson(MeshToJson(*triangle)), triangle);
}

TEST(MeshJson, MalformedVertexListsRaiseTheJsonErrors)
{
    // Caught by hand, because the message is checked as well as the type.
    try
    {
        MeshFromJson(Json::parse(R"({"vertices": {"position": [0, 0]}})"));
        FAIL();
    }
    catch (const Json::type_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("type must be array, but is object"), std::string::npos);
    }
    // A vertex without a colour is an error and gets no default.
    EXPECT_THROW(MeshFromJson(Json::parse(R"({"vertices": [{"position": [0, 0], "textureCoord": [0, 0]}]})")),
                 Json::out_of_range);
}
