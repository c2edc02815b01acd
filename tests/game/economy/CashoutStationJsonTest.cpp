/*
 * Checks the JSON form of CashoutStation in two ways: a contract check built from a default
 * document and a fully filled one, and a direct read of its two turn speeds. The contract
 * documents are assembled in loops from parallel arrays, so the position in one array must match
 * that in its partner.
 */
#include "support/JsonContract.h"

#include "game/economy/CashoutStation.h"
#include "support/GameHarness.h"

TEST(CashoutStationJson, ReadsAndWritesItsTexturesSpeedsAndSizes)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    const Json noTexture = Json::parse(R"({"filename": "", "cols": 1, "rows": 1, "pixelArt": true})");
    const char* const textureKeys[] = {"baseTexture", "circleTexture", "easyCenterTexture", "normalCenterTexture",
                                       "hardCenterTexture"};
    const char* const files[] = {"Starfield", "StationBeacon", "StationBeacon", "Starfield", "StationBeacon"};
    Json defaults = Json::object();
    Json full = Json::object();
    for (int i = 0; i < 5; ++i)
    {
        defaults[textureKeys[i]] = noTexture;
        full[textureKeys[i]] = {{"filename", std::string("Assets/Graphics/Demo/") + files[i] + ".png"},
                                {"cols", 1},
                                {"rows", 1},
                                {"pixelArt", true}};
    }
    const char* const numberKeys[] = {"baseRotateSpeed", "circleRotateSpeed", "baseSize", "circleSize"};
    // These numbers are exact in binary, so passing through a float leaves them unchanged.
    const double values[] = {12.5, -30.0, 2048.0, 1500.0};
    for (int i = 0; i < 4; ++i)
    {
        defaults[numberKeys[i]] = 0.0;
        full[numberKeys[i]] = values[i];
    }
    ExpectJsonContract<CashoutStation>(
        defaults, full,
        {"baseTexture", "circleTexture", "easyCenterTexture", "normalCenterTexture", "hardCenterTexture"});
}

TEST(CashoutStationJson, KeepsTurnSpeedsInDegreesPerSecond)
{
    CashoutStation station;
    // The numbers must arrive as written; a conversion to radians would turn 90 into about 1.57.
    from_json(Json::parse(R"({"baseRotateSpeed": 90, "circleRotateSpeed": -45})"), station);
    EXPECT_EQ(station.baseRotateSpeed, 90.0f);
    EXPECT_EQ(station.circleRotateSpeed, -45.0f);
}
