/*
 * Fixes the saved form of the player's ship controller: which fields are written, in which order,
 * and how reading treats absent or wrongly typed keys.
 */
#include "game/ships/PlayerShipController.h"

#include <gtest/gtest.h>

TEST(PlayerShipControllerJson, DefaultsWriteThePurseTheTwoSoundsAndTheLevel)
{
    const PlayerShipController controller;
    // The text is compared as a whole, so an added field, such as denySound, or a changed order
    // fails.
    EXPECT_EQ(Json(controller).dump(),
              R"({"money":20.0,)"
              R"("buildTileSound":{"filepath":"Audio/SFX/Build_Sound_1.mp3","groupName":"SfxGroup","stream":true,)"
              R"("looping":false,"maxVolume":1.0},)"
              R"("eraseTileSound":{"filepath":"Audio/SFX/Tile_Delete_1.mp3","groupName":"SfxGroup","stream":true,)"
              R"("looping":false,"maxVolume":1.0},)"
              R"("currentLevel":1})");
    EXPECT_TRUE(controller.controlsEnabled);
    EXPECT_EQ(controller.buildRadius, 50);
    EXPECT_EQ(controller.selectedTurret, nullptr);
    ASSERT_NE(controller.denySound.data, nullptr);
    EXPECT_EQ(controller.denySound.data->filepath, "Audio/Notifications/UI_Deny.mp3");
    EXPECT_EQ(controller.denySound.data->groupName, "NotificationsGroup");
}

TEST(PlayerShipControllerJson, ReadsEachKeyWhenPresent)
{
    const Json saved = Json::parse(R"({"money": 314.5, "buildTileSound": "Audio/SFX/Build_Sound_2.mp3",
                                       "currentLevel": 4})");
    PlayerShipController controller;
    controller.controlsEnabled = false;
    // Reads into an existing object, because a freshly created one could not show that the unsaved
    // controlsEnabled keeps its earlier value.
    from_json(saved, controller);

    EXPECT_EQ(controller.money, 314.5f);
    EXPECT_EQ(controller.currentLevel, 4);
    ASSERT_NE(controller.buildTileSound.data, nullptr);
    // A sound may be given as a bare path, although it is written as an object.
    EXPECT_EQ(controller.buildTileSound.data->filepath, "Audio/SFX/Build_Sound_2.mp3");
    // The key is absent, so the default stays.
    EXPECT_EQ(controller.eraseTileSound.data->filepath, "Audio/SFX/Tile_Delete_1.mp3");
    EXPECT_FALSE(controller.controlsEnabled) << "not saved, so not read";

    const Json written = controller;
    EXPECT_EQ(Json(written.get<PlayerShipController>()), written);

    // A wrong type throws here instead of falling back to the default.
    for (const char* text : {R"({"money": "rich"})", R"({"currentLevel": [1]})", R"({"eraseTileSound": 3})"})
        EXPECT_ANY_THROW((void)Json::parse(text).get<PlayerShipController>()) << text;
}
