/*
 * Checks the JSON form of three scene components through one shared helper, ExpectJsonContract,
 * which is given a document of default values and a second one filled with other values.
 * ArrowToEnd has just numbers and a string, so its test runs without a game. The two components
 * with textures start a GameHarness first and also hand the helper the names of their texture
 * keys. Their documents are put together from the texture literals below.
 */
#include "support/JsonContract.h"

#include "game/scenes/ArrowCircle.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/scenes/StationSelectable.h"
#include "support/GameHarness.h"

namespace
{
const char* const NoTexture = R"({"filename": "", "cols": 1, "rows": 1, "pixelArt": true})";
const char* const Beacon =
    R"({"filename": "Assets/Graphics/Demo/StationBeacon.png", "cols": 1, "rows": 1, "pixelArt": true})";
const char* const Stars =
    R"({"filename": "Assets/Graphics/Demo/Starfield.png", "cols": 1, "rows": 1, "pixelArt": true})";
const char* const Sheet =
    R"({"filename": "Assets/Graphics/Demo/TileSheet.png", "cols": 4, "rows": 2, "pixelArt": false})";
}

TEST(ArrowToEndJson, ReadsAndWritesItsKeysAndTargetsTheEndPointByDefault)
{
    ExpectJsonContract<ArrowToEnd>(
        Json::parse(R"({"size": 100.0, "padding": 10.0, "disappearPadding": 0.0, "targetName": "EndPoint"})"),
        Json::parse(R"({"size": 64.0, "padding": 24.0, "disappearPadding": 500.0, "targetName": "Asteroid 7"})"));
}

TEST(ArrowCircleJson, ReadsAndWritesItsKeysWithTheTextureReference)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    Json defaults =
        Json::parse(R"({"numArrows": 0, "radius": 0.0, "endRadius": 0.0, "arrowTexture": null, "size": 0.0})");
    // Assigning to a key that exists replaces the null placeholder in the literal above and adds
    // no second entry.
    defaults["arrowTexture"] = Json::parse(NoTexture);
    Json full =
        Json::parse(R"({"numArrows": 8, "radius": 300.0, "endRadius": 450.0, "arrowTexture": null, "size": 32.0})");
    full["arrowTexture"] = Json::parse(Sheet);
    ExpectJsonContract<ArrowCircle>(defaults, full, {"arrowTexture"});
}

TEST(StationSelectableJson, ReadsAndWritesItsTexturesAndSpinSpeed)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    Json defaults = Json::object();
    Json full = Json::object();
    // The two arrays run in parallel: entry i of textures belongs to entry i of keys, so
    // lightTexture gets Stars and rotatingTexture gets Sheet. A new texture needs an entry in
    // both, a higher loop bound and its name in the list passed to ExpectJsonContract.
    const char* const textures[] = {Beacon, Beacon, Stars, Stars, Sheet};
    const char* const keys[] = {"iconTexture", "selectedIconTexture", "lightTexture", "selectedLightTexture",
                                "rotatingTexture"};
    for (int i = 0; i < 5; ++i)
    {
        defaults[keys[i]] = Json::parse(NoTexture);
        full[keys[i]] = Json::parse(textures[i]);
    }
    defaults["rotatingSpeed"] = 0.0;
    full["rotatingSpeed"] = -45.0;
    ExpectJsonContract<StationSelectable>(
        defaults, full,
        {"iconTexture", "selectedIconTexture", "lightTexture", "selectedLightTexture", "rotatingTexture"});
}
