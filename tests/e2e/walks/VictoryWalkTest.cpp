// The whole campaign with the real binary and real input only: New Game, the deliveries to
// the victory screen, "Endless", and one more delivery that wins nothing again. The pause
// menu is opened and closed on every scene the player passes, and the save and the trace
// are read against what the screens showed at each step.
#include "support/PlayerSteps.h"

#include <gtest/gtest.h>

#include <string>

using namespace steps;

namespace
{
// The victory screen's "Endless", the first of its three buttons under the banner.
constexpr int EndlessX = 960, EndlessY = 810;
// In this test's copy of the game the campaign is won by its first delivery: the walk starts
// one delivery short of victory, as every delivery of the shipped campaign walks the same
// screens, so the walk does not grow with the campaign. The endless delivery after it leads
// on to the station, the way an ordinary one does.
constexpr int Deliveries = 1;
// The settings gear, and the pause menu's "Resume" in the 1920 × 1080 screen's middle.
constexpr int GearX = 1885, GearY = 35;
constexpr int NavX = 487, ResumeY = 770;

// Pixels of the pause menu's magenta frames, one in four sampled: about 1400 show while the
// menu is open.
int MagentaPixels()
{
    const GameProcess::Screen screen = GameProcess::GrabScreen();
    int count = 0;
    for (int y = 0; y < screen.height; y += 2)
        for (int x = 0; x < screen.width; x += 2)
        {
            const unsigned p = screen.At(x, y);
            count += (p >> 16 & 0xFF) > 220 && (p >> 8 & 0xFF) < 60 && (p & 0xFF) > 190;
        }
    return count;
}

// Opens the pause menu over the scene and closes it again, a picture of it kept. Escape
// toggles it in most scenes; the reward and victory screens ignore Escape, and there the
// player uses the gear in the top right corner and the menu's "Resume".
void OpenAndClosePauseMenu(GameProcess& game, const std::string& scene, bool escapeWorks = true)
{
    SCOPED_TRACE("the pause menu over the " + scene);
    const int before = MagentaPixels();
    if (escapeWorks)
        xinput::Tap(GLFW_KEY_ESCAPE);
    else
    {
        PointAt(GearX, GearY);
        Click();
    }
    Pause(1500ms);
    const int open = MagentaPixels();
    game.Screenshot("victory-pause-" + scene + ".png");
    EXPECT_GT(open, before + 600) << "the menu's frame shows";
    if (escapeWorks)
        xinput::Tap(GLFW_KEY_ESCAPE);
    else
    {
        PointAt(NavX, ResumeY);
        Click();
    }
    Pause(1500ms);
    EXPECT_LT(MagentaPixels(), open - 600) << "and goes again";
}

// From the station: a row of cargo, READY, the map's first destination, the flight steered
// to its end point, the reward counted up; the number of output lines read by then, or -1.
// The first delivery also opens the pause menu over the map and the flight.
int Deliver(GameProcess& game, int seen, int delivery)
{
    SCOPED_TRACE("delivery " + std::to_string(delivery));
    const std::string prefix = "victory-" + std::to_string(delivery);
    PointAt(TileButtonX, CargoButtonY);
    Click();
    PointAtCell(1, 0);
    StrokeRight(2);
    game.Screenshot(prefix + "-station.png");
    seen = LaunchToTheFirstStation(game, seen, prefix,
                                   [&]
                                   {
                                       const nlohmann::json save = ReadSave(game); // READY saved the ship
                                       EXPECT_EQ(Level(save), delivery) << "the save counts the deliveries made";
                                       EXPECT_EQ(TileCounts(save)["CargoTile"], 3)
                                           << "the cargo just built, and none left from before";
                                       if (delivery == 1)
                                           OpenAndClosePauseMenu(game, "map");
                                   });
    if (seen < 0)
        return -1;
    Pause(2500ms);
    game.Screenshot(prefix + "-flight.png");
    if (delivery == 1)
        OpenAndClosePauseMenu(game, "flight");
    seen = FlyToTheEndPoint(game, seen, 150.0);
    if (seen < 0)
        return -1;
    Pause(6000ms);
    game.Screenshot(prefix + "-reward.png");
    return seen;
}
}

TEST(VictoryWalk, TheLastDeliveryWinsTheCampaignAndEndlessGoesOn)
{
    // Nothing is sent against the ship, and the end point is near: the walk is about the
    // campaign's course, not the fights (the other walks and the scene tests have those).
    SendNoEnemies();
    EditGameFile("Configs/GeneralBalancing.json",
                 [](nlohmann::ordered_json& config)
                 {
                     config["End Point Distance"] = 1500.0;
                     config["Starting Thrust"] = 200.0; // the shipped ship takes minutes to get there
                     config["Maximum Level"] = Deliveries;
                 });

    GameProcess game("victory-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = OpenMainMenu(game);
    ASSERT_GT(seen, 0);
    OpenAndClosePauseMenu(game, "main-menu");
    PointAt(MenuX, NewGameY);
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "New Game starts the tutorial flight";
    Pause(1500ms);
    PointAt(SkipYesX, SkipYesY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Yes to skipping the tutorial leads to the station";
    Pause(2500ms);

    for (int delivery = 1; delivery <= Deliveries; ++delivery)
    {
        PointAt(FirstCardX, FirstCardY); // the upgrade the station offers
        Click();
        if (delivery == 1)
            OpenAndClosePauseMenu(game, "station");
        seen = Deliver(game, seen, delivery);
        ASSERT_GT(seen, 0) << "the delivery reaches its end point";
        if (delivery == 1)
            OpenAndClosePauseMenu(game, "reward", false);
        xinput::Tap(GLFW_KEY_SPACE);
        const char* next =
            delivery < Deliveries ? "Switching to scene StationScene" : "Switching to scene VictoryScene";
        seen = game.WaitForOutput(next, 10.0, seen);
        ASSERT_GT(seen, 0) << next;
        Pause(2500ms);
    }
    game.Screenshot("victory-6-victory.png");
    OpenAndClosePauseMenu(game, "victory", false);

    PointAt(EndlessX, EndlessY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Endless goes on at the station";
    Pause(2500ms);
    PointAt(FirstCardX, FirstCardY);
    Click();
    seen = Deliver(game, seen, Deliveries + 1);
    ASSERT_GT(seen, 0);
    xinput::Tap(GLFW_KEY_SPACE);
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "an endless delivery leads back to the station, not to a second victory";
    Pause(2500ms);
    game.Screenshot("victory-7-endless-station.png");
    PointAt(FirstCardX, FirstCardY);
    Click();
    PointAt(ReadyX, ReadyY);
    Click();
    ASSERT_GT(game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen), 0);
    Pause(1500ms);
    EXPECT_EQ(Level(ReadSave(game)), Deliveries + 2) << "every delivery made counts, the endless one too";
    EXPECT_EQ(game.Close(), 0);

    int victories = 0;
    for (const std::string& line : game.OutputLines())
        victories += line.find("Switching to scene VictoryScene") != std::string::npos;
    EXPECT_EQ(victories, 1);
}
