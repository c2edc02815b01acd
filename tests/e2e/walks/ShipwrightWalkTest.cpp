// The shipwright's tools by real input with the real binary: half a ship drawn in mirror
// mode with a little more planned, kept as a design picture, a New Game, the design taken as
// the plan, built as far as the purse goes, a flight, and the plan built again at the next
// station with what the delivery paid.
#include "support/PlayerSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace
{
using namespace steps;

// The station's Designs switch, the last of the tool row; in its window (top right) "Save
// design" and the first design's "Use as plan".
constexpr int DesignsX = 655, DesignsY = 1017;
constexpr int SaveDesignX = 1406, SaveDesignY = 79;
constexpr int UseAsPlanX = 1509, UseAsPlanY = 174;
// The pause menu's Title button and the Yes of its question, on the 1920 × 1080 screen.
constexpr int TitleX = 487, TitleY = 835;
constexpr int TitleYesX = 647, TitleYesY = 590;

// The upgrade the station offers on arrival, taken.
int TakeTheUpgrade(GameProcess& game, int seen)
{
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    Pause(2500ms);
    PointAt(FirstCardX, FirstCardY);
    Click();
    return seen;
}
}

TEST(ShipwrightWalk, AMirroredHalfIsKeptAsADesignAndBuiltAgainFromThePlanInANewGame)
{
    // A purse that buys the drawn half but not the whole design, a short flight with nothing
    // sent against the ship, and tiles that hold, so the walk always arrives.
    EditGameFile("Configs/GeneralBalancing.json",
                 [](nlohmann::ordered_json& config)
                 {
                     config["Starting Money"] = 100.0;
                     config["End Point Distance"] = 1500.0;
                     config["Starting Thrust"] = 200.0;
                 });
    EditGameFile("Configs/Buildings.json",
                 [](nlohmann::ordered_json& config) { config["Building Costs"]["CargoTile"] = 20.0; });
    TilesThatHold({"ControlRoom", "AttachmentPort", "CargoTile", "GeneratorTile", "BoostTile"});
    SendNoEnemies();

    GameProcess game("shipwright-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = StartAtTheStation(game);
    ASSERT_GT(seen, 0);

    // A skipped tutorial leaves the control room alone: two cargo tiles each side of it,
    // drawn on the right and mirrored, and one more each side planned beyond them.
    PointAt(TileButtonX, CargoButtonY);
    Click();
    xinput::Tap(GLFW_KEY_M);
    Pause(500ms);
    PointAtCell(1, 0);
    StrokeRight(1);
    xinput::Tap(GLFW_KEY_P);
    Pause(500ms);
    PointAtCell(3, 0);
    Click();
    xinput::Tap(GLFW_KEY_P);
    Pause(800ms);
    game.Screenshot("shipwright-1-mirrored-and-planned.png");

    ClickAt(DesignsX, DesignsY);
    ClickAt(SaveDesignX, SaveDesignY);
    Pause(800ms);
    game.Screenshot("shipwright-2-designs.png");
    const std::string design = game.SaveFolder() + "Designs/Design 1.png";
    ASSERT_TRUE(std::filesystem::exists(design)) << "Save design writes the picture";
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
        std::filesystem::copy_file(design, std::string(folder) + "/shipwright-design.png",
                                   std::filesystem::copy_options::overwrite_existing);
    ClickAt(DesignsX, DesignsY);

    // A New Game from the title screen: the control room alone again, and the same purse.
    xinput::Tap(GLFW_KEY_ESCAPE);
    Pause(1500ms);
    ClickAt(TitleX, TitleY);
    ClickAt(TitleYesX, TitleYesY);
    seen = game.WaitForOutput("Switching to scene MainMenuScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Yes to the title question";
    Pause(1500ms);
    seen = NewGameToTheStation(game, seen);
    ASSERT_GT(seen, 0);

    ClickAt(DesignsX, DesignsY);
    ClickAt(UseAsPlanX, UseAsPlanY);
    ClickAt(DesignsX, DesignsY);
    game.Screenshot("shipwright-3-the-design-as-plan.png");
    xinput::Tap(GLFW_KEY_B);
    Pause(1000ms);
    game.Screenshot("shipwright-4-built-as-far-as-the-purse-goes.png");

    seen = LaunchToTheFirstStation(game, seen, "shipwright-5");
    ASSERT_GT(seen, 0);
    const nlohmann::json launched = ReadSave(game);
    ASSERT_TRUE(launched.is_object());
    EXPECT_EQ(TileCounts(launched)["CargoTile"], 5) << "five of the six planned, nearest first";
    EXPECT_LT(Money(launched), 20.0f) << "the purse was spent on the plan";

    seen = FlyToTheEndPoint(game, seen, 180.0);
    ASSERT_GT(seen, 0) << "the flight arrives";
    Pause(6000ms);
    xinput::Tap(GLFW_KEY_SPACE);
    seen = TakeTheUpgrade(game, seen);
    ASSERT_GT(seen, 0);
    xinput::Tap(GLFW_KEY_B);
    Pause(1000ms);
    game.Screenshot("shipwright-6-built-again.png");
    PointAt(ReadyX, ReadyY);
    Click();
    ASSERT_GT(game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen), 0);
    EXPECT_EQ(game.Close(), 0);

    const nlohmann::json after = ReadSave(game);
    std::map<std::string, int> tiles = TileCounts(after);
    EXPECT_GT(tiles["CargoTile"], 0) << "the delivered cargo was built again from the plan";
    EXPECT_LT(Money(after), Money(launched) + 100.0f) << "and paid for";
}
