#include "support/PlayerSteps.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

using namespace steps;

namespace at720
{
// Where things are on the 1280 × 720 screen this walk runs on (the test command gives it a
// virtual display of that size). The UI Scale is Auto: on 720 lines the UI is the one laid
// out for 1080, at two thirds of its size; the world keeps its own scale.
constexpr int Ui(int at1080)
{
    return (at1080 * 2 + 1) / 3;
}
constexpr int NewGameX = Ui(MenuX), NewGameY = Ui(steps::NewGameY);
constexpr int SkipYesX = Ui(steps::SkipYesX), SkipYesY = Ui(steps::SkipYesY);
constexpr int CardX = Ui(FirstCardX), CardY = Ui(FirstCardY);
constexpr int CargoTileButtonX = Ui(TileButtonX), CargoTileButtonY = Ui(CargoButtonY);
constexpr int ShipX = 640, ShipY = 360, StationCell = 100;
constexpr int ReadyButtonX = Ui(ReadyX), ReadyButtonY = Ui(ReadyY);
constexpr int MapMarkerX = 640, MapMarkerY = 120;
// The pause menu's navigation column: its panel at full size, 65 points a button.
constexpr int NavX = Ui(487);
constexpr int NavY[] = {Ui(280), Ui(345), Ui(410), Ui(475), Ui(540)};
constexpr const char* NavPages[] = {"options", "accessibility", "controls", "tutorial", "upgrades"};
constexpr int ResumeY = Ui(770);
constexpr int VictoryMainMenuX = Ui(960), VictoryMainMenuY = Ui(990);
}

// A whole campaign on the commonest small screen, by real input with the real binary: New
// Game, the upgrade offer, a tile's tooltip, the pause menu page by page, a cargo run to the
// first station, the reward, and (the campaign being one delivery long in this test's copy
// of the game) the victory screen, whose last button is clicked to show that it is on the
// screen. The screenshots are kept for a person to look at.
TEST(SmallScreenWalk, ACampaignFitsOnALaptopScreen)
{
    SendNoEnemies();
    // The end point near: the walk is about what the screens show, not the flight.
    EditGameFile("Configs/GeneralBalancing.json",
                 [](nlohmann::ordered_json& config)
                 {
                     config["End Point Distance"] = 1500.0;
                     config["Starting Thrust"] = 200.0; // the shipped ship takes minutes to get there
                     config["Maximum Level"] = 1;
                 });
    GameProcess game("small-screen-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = OpenMainMenu(game);
    ASSERT_GT(seen, 0) << "past the logos";
    Pause(1500ms);
    game.Screenshot("small-01-menu.png");
    PointAt(at720::NewGameX, at720::NewGameY);
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "New Game starts the tutorial flight";
    Pause(1500ms);
    game.Screenshot("small-02-skip-tutorial.png");
    PointAt(at720::SkipYesX, at720::SkipYesY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Yes to skipping leads to the station";
    Pause(2500ms);
    game.Screenshot("small-03-upgrade-offer.png");
    PointAt(at720::CardX, at720::CardY);
    Click();
    Pause(1500ms);

    PointAt(at720::CargoTileButtonX, at720::CargoTileButtonY);
    Pause(1500ms);
    game.Screenshot("small-04-tile-tooltip.png");
    Click();
    PointAt(at720::ShipX + at720::StationCell, at720::ShipY);
    Click();
    PointAt(at720::ShipX + at720::StationCell, at720::ShipY + at720::StationCell);
    Click();

    xinput::Tap(GLFW_KEY_ESCAPE);
    Pause(1500ms);
    for (std::size_t page = 0; page < std::size(at720::NavY); ++page)
    {
        PointAt(at720::NavX, at720::NavY[page]);
        Click();
        Pause(800ms);
        game.Screenshot(std::string("small-05-pause-") + at720::NavPages[page] + ".png");
    }
    PointAt(at720::NavX, at720::ResumeY);
    Click();
    Pause(1000ms);

    PointAt(at720::ReadyButtonX, at720::ReadyButtonY);
    Pause(1000ms);
    game.Screenshot("small-06-ready.png");
    Click();
    seen = game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "READY leads to the map, so the pause menu's Resume closed the menu";
    Pause(1500ms);
    PointAt(at720::MapMarkerX, at720::MapMarkerY);
    Pause(1000ms);
    game.Screenshot("small-07-map-tooltip.png");
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "the chosen station's countdown launches the flight";
    Pause(3000ms);
    game.Screenshot("small-08-flight.png");
    seen = FlyToTheEndPoint(game, seen, 150.0);
    ASSERT_GT(seen, 0) << "steering by the arrow reaches the end point";
    Pause(6000ms);
    game.Screenshot("small-09-reward.png");
    xinput::Tap(GLFW_KEY_SPACE);
    seen = game.WaitForOutput("Switching to scene VictoryScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "the one delivery of this campaign wins it";
    Pause(2500ms);
    game.Screenshot("small-10-victory.png");
    PointAt(at720::VictoryMainMenuX, at720::VictoryMainMenuY);
    Click();
    EXPECT_GT(game.WaitForOutput("Switching to scene MainMenuScene", 10.0, seen), 0)
        << "victory's last button is on the screen and answers";
    EXPECT_EQ(game.Close(), 0);
}
