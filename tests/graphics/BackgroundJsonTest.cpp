/*
 * Checks the JSON form of backgrounds, their layers and the image a layer shows. An image is a
 * variant whose kind is chosen by the first key of its JSON object, and the tests cover writing
 * back unchanged, fresh defaults on reading, unknown keys and wrong types. Many texts are compared
 * as exact dumps, so those are spelled in the written key order. The last test loads real textures
 * and needs a started game.
 */
#include "graphics/Background.h"

#include "graphics/TextureCache.h"
#include "support/GameHarness.h"
#include "support/JsonContract.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <variant>

namespace
{
const char* const EmptyTexture = R"({"filename":"","cols":1,"rows":1,"pixelArt":true})";

// Joins at run time because EmptyTexture is a pointer, which the compiler cannot merge with
// neighbouring literals as it does the raw strings.
std::string Concat(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += part;
    return out;
}

const std::string DefaultLayer =
    Concat({R"({"image":{"texture":)", EmptyTexture,
            R"(},"tint":[1.0,1.0,1.0,1.0],"sizeBounds":[0.0,0.0],"posBounds":[0.0,0.0],"camFactor":1.0,)"
            R"("texFactor":1.0,"camFactorIsMultiplier":true,"texFactorIsMultiplier":true,"doesRandomRotation":false,)"
            R"("doesRepeat":false,"isActive":true,"coversScreen":false,"followsCamera":false,"doesParallax":false,)"
            R"("name":""})"});

// Each key holds something other than its value in DefaultLayer, so a key that is skipped on
// reading or writing shows up as a default.
const std::string FullLayer =
    R"({"image":{"poison":{"DPS":10.0,"speed":0.5}},"tint":[0.5,0.25,1.0,0.75],"sizeBounds":[600.0,2500.0],)"
    R"("posBounds":[100.0,200.0],"camFactor":2.0,"texFactor":0.5,"camFactorIsMultiplier":false,)"
    R"("texFactorIsMultiplier":false,"doesRandomRotation":true,"doesRepeat":true,"isActive":false,)"
    R"("coversScreen":true,"followsCamera":true,"doesParallax":true,"name":"Poison"})";

// Returns the index of the variant alternative: 0 texture, 1 planet, 2 grid, 3 nebula, 4 fog, 5
// poison. Exceptions from a misshapen text pass through to the caller.
std::size_t KindOf(const char* imageText)
{
    return Json::parse(imageText).get<BackgroundImage>().kind.index();
}
}

TEST(BackgroundJson, BackgroundAndLayerKeepTheComponentJsonContract)
{
    // A layer of defaults follows a fully set one, so values carried over from one list element to
    // the next would change the text.
    ExpectJsonContract<Background>(
        R"({"layers":[],"numPlanets":0,"planetMaxRange":0.0,"numObjects":0,"objectMaxRange":0.0})",
        Concat({R"({"layers":[)", FullLayer, ",", DefaultLayer,
                R"(],"numPlanets":3,"planetMaxRange":20000.0,"numObjects":2,"objectMaxRange":15000.0})"}));
    ExpectJsonContract<BackgroundLayer>(DefaultLayer, FullLayer);
}

TEST(BackgroundJson, LayerKeysLandInTheirFields)
{
    // A round trip cannot notice two fields swapped in both reading and writing; checking the
    // fields by name can.
    const auto layer = Json::parse(FullLayer).get<BackgroundLayer>();
    EXPECT_EQ(layer.tint, (Color{0.5f, 0.25f, 1.0f, 0.75f}));
    EXPECT_EQ(layer.sizeBounds, Vec2f(600, 2500));
    EXPECT_EQ(layer.posBounds, Vec2f(100, 200));
    EXPECT_EQ(layer.camFactor, 2.0f);
    EXPECT_EQ(layer.texFactor, 0.5f);
    EXPECT_FALSE(layer.camFactorIsMultiplier);
    EXPECT_FALSE(layer.texFactorIsMultiplier);
    EXPECT_TRUE(layer.doesRandomRotation);
    EXPECT_TRUE(layer.doesRepeat);
    EXPECT_FALSE(layer.isActive);
    EXPECT_TRUE(layer.coversScreen);
    EXPECT_TRUE(layer.followsCamera);
    EXPECT_TRUE(layer.doesParallax);
    EXPECT_EQ(layer.name, "Poison");
    const auto* poison = std::get_if<PoisonImage>(&layer.image.kind);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->dps, 10.0f);
    EXPECT_EQ(poison->speed, 0.5f);
}

TEST(BackgroundJson, EveryImageKindReadsAndWritesBack)
{
    struct Case
    {
        std::string text;
        std::size_t kind;
    };
    const Case cases[] = {
        {Concat({R"({"texture":)", EmptyTexture, "}"}), 0},
        {R"({"planet":{"lightIndex":10,"noiseIndex":27,"sphereIndex":2}})", 1},
        {Concat({R"({"grid":{"gridTexture":)", EmptyTexture, R"(,"gridPixelSize":64}})"}), 2},
        {Concat({R"({"nebula":{"nebulaTexture":)", EmptyTexture, R"(,"lightColor":[0.5,0.25,1.0,1.0]}})"}), 3},
        {R"({"fog":{"primaryColor":[0.25,0.5,1.0]}})", 4},
        {R"({"poison":{"DPS":10.0,"speed":0.5}})", 5},
    };
    for (const Case& c : cases)
    {
        const auto image = Json::parse(c.text).get<BackgroundImage>();
        EXPECT_EQ(image.kind.index(), c.kind) << c.text;
        EXPECT_EQ(Json(image).dump(), c.text);
    }
}

TEST(BackgroundJson, AnImageReadFromAFileStartsFromTheDefaultsOfItsKind)
{
    // Colours of generated planets and the nebula selection are never carried into a read.
    PlanetImage generated;
    generated.lightIndex = 4;
    generated.colorA = {0.1f, 0.2f, 0.3f};
    BackgroundImage image{generated};
    // Calls from_json on a filled image because get would start from a new one and hide leftovers.
    // The kind stays planet, yet lightIndex drops from 4 to 0: reading replaces the planet and
    // does not merge into it.
    from_json(Json::parse(R"({"planet": {"noiseIndex": 1}})"), image);
    const auto& planet = std::get<PlanetImage>(image.kind);
    EXPECT_EQ(planet.lightIndex, 0);
    EXPECT_EQ(planet.noiseIndex, 1);
    EXPECT_EQ(planet.colorA, (std::array<float, 3>{0, 0, 0}));

    image.kind = NebulaImage{nullptr, Color{}, true};
    from_json(Json::parse(R"({"nebula": {"lightColor": [1, 0, 0, 1]}})"), image);
    EXPECT_FALSE(std::get<NebulaImage>(image.kind).selected);

    // The image holds a nebula here; the fog key replaces it, and the empty object leaves fog at
    // its default white.
    from_json(Json::parse(R"({"fog": {}})"), image);
    EXPECT_EQ(std::get<FogImage>(image.kind).primaryColor, (std::array<float, 3>{1, 1, 1}));
}

TEST(BackgroundJson, OnlyTheFirstKeyOfAnImageChoosesItsKind)
{
    // Depends on Json keeping keys in file order. With sorted keys fog would come before sparkle
    // and the result would be 4.
    EXPECT_EQ(KindOf(R"({"sparkle": {}, "fog": {}})"), 0u) << "an unknown first key leaves a new image a texture";
    EXPECT_EQ(KindOf(R"({})"), 0u);
    EXPECT_EQ(KindOf(R"({"fog": {}, "poison": {}})"), 4u);

    // An unknown key leaves an existing image alone, contents included: DPS 9 is not read into the
    // poison.
    BackgroundImage image{PoisonImage{3.0f, 0.5f}};
    from_json(Json::parse(R"({"sparkle": {"DPS": 9}})"), image);
    ASSERT_EQ(image.kind.index(), 5u);
    EXPECT_EQ(std::get<PoisonImage>(image.kind).dps, 3.0f);

    const auto layer = Json::parse(R"({"image": {"sparkle": {}}, "name": "Odd"})").get<BackgroundLayer>();
    EXPECT_EQ(layer.image.kind.index(), 0u);
    EXPECT_EQ(std::get<TextureImage>(layer.image.kind).texture, nullptr);
}

TEST(BackgroundJson, MisshapenImagesAreTypeErrors)
{
    // Covers three levels: an image that is no object, a kind whose value is no object, and a
    // field of the wrong type.
    for (const char* text : {R"(5)", R"([{"fog": {}}])", R"({"planet": 5})", R"({"fog": [1, 1, 1]})",
                             R"({"fog": {"primaryColor": "red"}})", R"({"poison": {"DPS": "lots"}})",
                             R"({"planet": {"lightIndex": "one"}})", R"({"grid": {"gridPixelSize": [64]}})",
                             R"({"nebula": {"lightColor": 1}})"})
        EXPECT_THROW(Json::parse(text).get<BackgroundImage>(), Json::type_error) << text;
}

TEST(BackgroundJson, TextureKindsLoadTheirImages)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    const std::string starfield =
        R"({"filename":"Assets/Graphics/Demo/Starfield.png","cols":1,"rows":1,"pixelArt":true})";
    const std::string beacon =
        R"({"filename":"Assets/Graphics/Demo/StationBeacon.png","cols":1,"rows":1,"pixelArt":true})";
    const std::string text =
        Concat({R"({"layers":[{"image":{"texture":)", starfield, R"(}},{"image":{"grid":{"gridTexture":)", beacon,
                R"(,"gridPixelSize":64}}},{"image":{"nebula":{"nebulaTexture":)", starfield,
                R"(,"lightColor":[0.5,0.25,1.0,1.0]}}}]})"});
    const auto background = Json::parse(text).get<Background>();
    ASSERT_EQ(background.layers.size(), 3u);
    // Held for the comparison below: starfield is named by two layers of different kinds, and both
    // must share one Texture.
    Texture* const texture = std::get<TextureImage>(background.layers[0].image.kind).texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::get<GridImage>(background.layers[1].image.kind).gridTexture,
              GetTexture("Assets/Graphics/Demo/StationBeacon.png", 1, 1, true));
    EXPECT_EQ(std::get<NebulaImage>(background.layers[2].image.kind).nebulaTexture, texture);

    const Json written = background;
    const Json original = Json::parse(text);
    // Only the image parts are compared, since the written layers also carry the default keys that
    // the source text omits.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(written["layers"][i]["image"].dump(), original["layers"][i]["image"].dump());
}
