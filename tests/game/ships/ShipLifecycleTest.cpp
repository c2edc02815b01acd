/*
 * Steps ships through frames of a started game to check the ends of things: a boost running out, a
 * ship being destroyed, and a player ship being replaced. The tests change ship fields directly,
 * step a few frames so the engine can react, and then look at flags, colours and audio channels.
 * The fixture starts a new game for each test, and it has to be running before a ship is added.
 */
#include "game/ships/Ship.h"

#include "audio/AudioSystem.h"
#include "ecs/Entity.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

namespace
{
class ShipLifecycle : public testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on a game that did not
    // start.
    void SetUp() override { ASSERT_EQ(game.Start(), 0); }
    GameHarness game;
};
}

TEST_F(ShipLifecycle, ABoostEndsWithItsLookAndSoundEvenWithoutThrust)
{
    Entity& entity = AddTestShip({{{0, 0}, BuildingType::ControlRoom}, {{0, -1}, BuildingType::BoostTile}}, true);
    Ship& ship = *entity.GetComponent<Ship>();
    const Color own = ship.engineBooster.colorBegin;
    ASSERT_NE(own, (Color{1.0f, 1.0f, 1.0f, 1.0f})) << "the test needs a booster that is not white of itself";
    // A positive boostTimer is what makes a boost run, so no key press is needed.
    ship.boostTimer = 0.3f;
    game.StepFrames(2);
    ASSERT_TRUE(ship.boosterSound.active);
    ASSERT_EQ(ship.engineBooster.colorBegin, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // The booster is white at this moment, yet the saved colour is its own; otherwise a ship
    // loaded from that save would stay white.
    EXPECT_EQ(Json(ship)["engineBooster"]["colorBegin"], Json(own)) << "a save made during a boost";

    // No key is held: the ship coasts while the boost runs out.
    for (int frame = 0; frame < 200 && ship.boostTimer > 0.0f; ++frame)
        game.StepFrames(1);
    // The loop above gives up after 200 frames, and the assertion below catches that case. These
    // two extra frames let colour and sound follow the timer.
    game.StepFrames(2);
    ASSERT_LE(ship.boostTimer, 0.0f);
    EXPECT_FALSE(ship.boosterSound.active);
    EXPECT_EQ(ship.engineBooster.colorBegin, own);
    EXPECT_EQ(Json(ship)["engineBooster"]["colorBegin"], Json(own));
}

TEST_F(ShipLifecycle, ADestroyedShipStaysDestroyed)
{
    struct Case
    {
        const char* what;
        bool controlRoomLeft;
    };
    for (const Case c :
         {Case{"the flag set while the control room still stands", true}, Case{"the control room lost", false}})
    {
        Entity& entity = AddTestShip({{{0, 0}, BuildingType::ControlRoom}, {{1, 0}, BuildingType::CargoTile}}, false);
        Ship& ship = *entity.GetComponent<Ship>();
        if (c.controlRoomLeft)
            ship.destroyed = true;
        else
            ship.buildings.erase({0, 0});
        game.StepFrames(2);
        ASSERT_TRUE(ship.destroyed) << c.what;
        // In the second case this removes the very reason the ship was destroyed, and the flag
        // must hold all the same.
        ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
        game.StepFrames(2);
        EXPECT_TRUE(ship.destroyed) << c.what << ": a tile at (0, 0) does not bring the ship back";
    }
}

TEST_F(ShipLifecycle, AReplacedPlayerShipLeavesNoChannelBehind)
{
    Entity* first = MakeNewPlayerShip();
    ASSERT_NE(first, nullptr);
    game.StepFrames(3); // the thruster loop plays, paused while the ship is quiet
    // The handle is copied out now, because the first ship may no longer exist once the second is
    // made.
    const ChannelHandle thruster = first->GetComponent<Ship>()->thrusterSound.channel;
    ASSERT_TRUE(AudioSystem::Get().ChannelLive(thruster));
    const std::size_t live = AudioSystem::Get().LiveChannels();

    ASSERT_NE(MakeNewPlayerShip(), nullptr);
    game.StepFrames(3);
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(thruster));
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), live) << "the new ship's loop replaces the old one's";
}
