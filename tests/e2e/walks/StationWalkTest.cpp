#include "support/GameProcess.h"
#include "support/PlayerSteps.h"
#include "support/XInput.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace
{
using namespace steps;

// From the main menu's Continue to the station, past the upgrade a new ship is offered.
int EnterStation(GameProcess& game)
{
    int seen = OpenMainMenu(game);
    if (seen < 0)
        return -1;
    PointAt(MenuX, ContinueY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    Pause(2500ms);
    return seen;
}
}

// A player's first build, with the real binary, the real mouse and keys, and real files:
// Continue leads to the station; an upgrade is picked; tiles are chosen in the HUD with the
// mouse and with the number keys and painted around the control room; a turret is bought
// in the port's shop; an edit is undone and redone; READY leads to the level-select map.
// Started again, the game finds the ship and the purse as they were saved.
TEST(StationWalk, BuildBuyUndoRedoLaunchAndFindTheShipAgain)
{
    // The purse the prices below are taken from.
    EditGameFile("Configs/GeneralBalancing.json",
                 [](nlohmann::ordered_json& config) { config["Starting Money"] = 10000.0; });
    nlohmann::json saved;
    {
        GameProcess game("station-walk");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForWindow(10.0));
        int seen = EnterStation(game);
        ASSERT_GT(seen, 0) << "Continue opens the station";
        game.Screenshot("station-1-upgrade-offer.png");
        PointAt(FirstCardX, FirstCardY);
        Click();
        Pause(1000ms);
        game.Screenshot("station-2-hud.png");

        // Cargo from the HUD, with its tooltip, then a row of three to the right.
        PointAt(TileButtonX, CargoButtonY);
        Pause(1000ms);
        game.Screenshot("station-3-cargo-tooltip.png");
        Click();
        ASSERT_GT(game.WaitForOutput("UiTileSelect - CargoTile selected.", 5.0, seen), 0) << "the HUD picks cargo";
        PointAtCell(1, 0);
        StrokeRight(2);

        // Generators with the 4 key, a row under the ship; shielding with 3 on the left.
        xinput::Tap(GLFW_KEY_4);
        PointAtCell(-1, -1);
        StrokeRight(3);
        xinput::Tap(GLFW_KEY_3);
        PointAtCell(-2, 0);
        StrokeRight(1);
        // A turret port above the control room, and a turret from its shop.
        xinput::Tap(GLFW_KEY_1);
        PointAtCell(0, 1);
        Click();
        game.Screenshot("station-4-painted.png");
        Click(GLFW_MOUSE_BUTTON_RIGHT);
        Pause(800ms);
        game.Screenshot("station-5-turret-shop.png");
        // The shop opens at the pointer; its first row, the Basic Turret, just below it.
        xinput::MoveBy(30, 12);
        Pause(1200ms);
        game.Screenshot("station-6-turret-tooltip.png");
        Click();
        Pause(800ms);
        game.Screenshot("station-7-turret-bought.png");

        // Undo takes the turret back, redo puts it on again.
        CtrlTap(GLFW_KEY_Z);
        game.Screenshot("station-8-undone.png");
        CtrlTap(GLFW_KEY_Y);
        game.Screenshot("station-9-redone.png");

        PointAt(ReadyX, ReadyY);
        Pause(1000ms);
        game.Screenshot("station-10-ready-hover.png");
        Click();
        seen = game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen);
        ASSERT_GT(seen, 0) << "READY leaves for the level-select map";
        Pause(1000ms);
        game.Screenshot("station-11-level-select.png");
        EXPECT_EQ(game.Close(), 0);

        saved = ReadSave(game);
        ASSERT_TRUE(saved.is_object()) << "the ship is saved as the station is left";
        const std::map<std::string, int> tiles = TileCounts(saved);
        const std::map<std::string, int> expected = {{"AttachmentPort", 1}, {"CargoTile", 3},     {"ControlRoom", 1},
                                                     {"GeneratorTile", 4},  {"ShieldingTile", 2}, {"turrets", 1}};
        EXPECT_EQ(tiles, expected);
        // 3 cargo at 10, 4 generators and 2 shields at 5, a port at 40 and a turret at 100.
        EXPECT_FLOAT_EQ(Money(saved), 10000.0f - 30.0f - 20.0f - 10.0f - 40.0f - 100.0f);
    }
    GameProcess again("station-walk");
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(again.WaitForWindow(10.0));
    ASSERT_GT(EnterStation(again), 0);
    again.Screenshot("station-12-back-again.png");
    EXPECT_EQ(again.Close(), 0);
    const nlohmann::json reloaded = ReadSave(again);
    EXPECT_EQ(TileCounts(reloaded), TileCounts(saved)) << "the same ship";
    EXPECT_FLOAT_EQ(Money(reloaded), Money(saved)) << "the same purse";
}
