#include "support/PlayerSteps.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

using namespace steps;

// A campaign loop with the real binary, the real mouse and keys, and the real save: New
// Game, skip the tutorial, build cargo and a turret at the station, READY, choose a station
// on the map, fly the shipped flight to the end point steering by the edge arrow, watch the
// reward count up, Space back to the station. The flight takes minutes and the event
// timelines send their enemies at the ship; in this test's copy of the game the tiles of
// the ship built here cannot break, so the walk always arrives (how often ships are lost
// is the simulated player's to measure, tools/balance). The flight camera is kept as
// screenshots along the way. The save then holds the paid-out purse, the next level and
// the ship without its delivered cargo.
TEST(CampaignLoop, NewGameToTheStationMapFlightRewardAndBack)
{
    // Every kind the ship below is built of; the shielding of the enemies still breaks.
    TilesThatHold({"ControlRoom", "AttachmentPort", "CargoTile", "GeneratorTile"});
    EditGameFile("Configs/GeneralBalancing.json",
                 [](nlohmann::ordered_json& config)
                 { config["Starting Money"] = 10000.0; }); // the purse the build below is taken from
    GameProcess game("campaign-loop");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = StartAtTheStation(game);
    ASSERT_GT(seen, 0) << "New Game and Yes to the skip question lead to the station";
    game.Screenshot("campaign-02-station.png");
    BuildCargoRunner();
    game.Screenshot("campaign-03-built.png");

    seen = LaunchToTheFirstStation(game, seen, "campaign-04");
    ASSERT_GT(seen, 0) << "the chosen station's countdown launches the flight";
    const auto launched = std::chrono::steady_clock::now();
    double nextShot = 3.0;
    int shots = 0;
    seen = FlyToTheEndPoint(game, seen, 420.0,
                            [&](double flown)
                            {
                                if (flown < nextShot)
                                    return;
                                game.Screenshot("campaign-05-flight-" + std::to_string(++shots) + ".png");
                                nextShot += 40.0;
                            });
    const double flight = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    ASSERT_GT(seen, 0) << "steering by the arrow reaches the end point";
    EXPECT_GE(flight, 120.0) << "a flight of minutes, not seconds";
    int enemies = 0;
    for (const std::string& line : game.OutputLines())
        enemies += line.find("[EventGroup] Created archetype - EnemyShip") != std::string::npos;
    EXPECT_GE(enemies, 2) << "enemies were sent at the ship on the way";
    Pause(6000ms);
    game.Screenshot("campaign-06-reward.png");
    xinput::Tap(GLFW_KEY_SPACE);
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Space leaves the reward for the station";
    Pause(2500ms);
    game.Screenshot("campaign-07-station-again.png");
    // Leaving the station saves the ship.
    PointAt(FirstCardX, FirstCardY);
    Click();
    PointAt(ReadyX, ReadyY);
    Click();
    ASSERT_GT(game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen), 0);
    EXPECT_EQ(game.Close(), 0);

    const nlohmann::json save = ReadSave(game);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(Level(save), 2) << "one delivery made";
    const std::map<std::string, int> tiles = TileCounts(save);
    EXPECT_EQ(tiles.count("CargoTile"), 0u) << "the cargo was delivered";
    EXPECT_EQ(tiles.at("turrets"), 1);
    EXPECT_GT(Money(save), 10000.0f - 30.0f - 15.0f - 40.0f - 100.0f) << "the delivery paid";
}

// A lost run with the real binary: the ship waits at the start while two gun platforms, sent
// at once and close by in this test's copy of the game, break its control room (made
// fragile); the wreck goes, the game-over panel shows, and "Play Again" brings back the ship
// the station saved.
//
// Not yet steady: the platforms do not always hit the control room within the minute, so the
// walk runs only when QUILLANE_LOSS_WALK is set. TransportGame.PlayAgainAfterALossReloadsTheSavedShip
// checks the same path in process.
TEST(CampaignLoop, ALostShipComesBackFromTheSaveWithPlayAgain)
{
    if (std::getenv("QUILLANE_LOSS_WALK") == nullptr)
        GTEST_SKIP() << "set QUILLANE_LOSS_WALK to walk a lost run";
    EditGameFile("Configs/Buildings.json",
                 [](nlohmann::ordered_json& config) { config["Building Health"]["ControlRoom"] = 1.0; });
    EditGameFile("Configs/Events.json",
                 [](nlohmann::ordered_json& config)
                 {
                     nlohmann::ordered_json& ships = config["Ship Groups"];
                     ships["timeBefore"]["duration"] = 1.0;
                     ships["timeBefore"]["currentTime"] = 1.0;
                     nlohmann::ordered_json group = ships["groups"][0];
                     group["difficulty"] = "None";
                     group["eventData"] = nlohmann::ordered_json::array(
                         {{{"name", "Batteries"},
                           {"archetypes", {"EnemyShip_StationaryBattery", "EnemyShip_StationaryBattery"}},
                           {"weight", 1.0}}});
                     ships["groups"] = nlohmann::ordered_json::array({group});
                 });
    EditGameFile("Entities/Enemies/EnemyShip_StationaryBattery.json",
                 [](nlohmann::ordered_json& battery)
                 {
                     battery["components"]["SpawningProperties"]["minimumDistanceFromPlayer"] = 500.0;
                     battery["components"]["SpawningProperties"]["maximumDistanceFromPlayer"] = 700.0;
                 });

    GameProcess game("campaign-loss");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = StartAtTheStation(game);
    ASSERT_GT(seen, 0);
    PointAt(TileButtonX, CargoButtonY);
    Click();
    PointAtCell(1, 0);
    StrokeRight(2);
    seen = LaunchToTheFirstStation(game, seen, "loss-01");
    ASSERT_GT(seen, 0);
    const nlohmann::json before = ReadSave(game);
    ASSERT_TRUE(before.is_object()) << "READY saved the ship";

    seen = game.WaitForOutput("The player's ship is lost", 60.0, seen);
    ASSERT_GT(seen, 0) << "the enemies find the waiting ship";
    Pause(1500ms);
    game.Screenshot("loss-02-slowdown.png");
    seen = game.WaitForOutput("The wreck is gone: game over", 30.0, seen);
    ASSERT_GT(seen, 0) << "the slowdown ends";
    Pause(4000ms); // the white flash fades
    game.Screenshot("loss-03-game-over.png");
    PointAt(PlayAgainX, PlayAgainY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Play Again leads to the station";
    Pause(2500ms);
    game.Screenshot("loss-04-station.png");
    PointAt(ReadyX, ReadyY);
    Click();
    ASSERT_GT(game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen), 0) << "the reloaded ship can fly";
    EXPECT_EQ(game.Close(), 0);
    const nlohmann::json after = ReadSave(game);
    EXPECT_EQ(TileCounts(after), TileCounts(before)) << "the saved ship came back";
    EXPECT_FLOAT_EQ(Money(after), Money(before));
}
