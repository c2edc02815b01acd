#include "game/scenes/StationScene.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/SavePath.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/DesignsWindow.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/SceneFlow.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/DesignFile.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/ScreenSpace.h"
#include "graphics/WindowState.h"
#include "save/PlayerShipSave.h"
#include "support/FakePad.h"
#include "support/GameHarness.h"
#include "ui/UiSystem.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
class StationGame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
    }

    // Steps frames until this much game time has passed.

    // Held for three frames: a busy X server may hand the press over a frame late.
    void Tap(int key)
    {
        game.KeyDown(key);
        game.StepFrames(3);
        game.KeyUp(key);
        game.StepFrames(2);
    }

    // Drags the left button from one ship cell to another (cells 80 pixels apart around
    // the control room at the centre of the 1920 × 1080 screen; y grows upward).
    void Drag(Vec2i from, Vec2i to)
    {
        game.PointAt(Centre.x + from.x * Cell, Centre.y - from.y * Cell);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        game.StepFrames(3);
        const int gain = static_cast<int>(1.0f + mouseSensitivity);
        game.MoveMouseBy((to.x - from.x) * Cell / gain, -(to.y - from.y) * Cell / gain);
        game.StepFrames(3);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        game.StepFrames(3);
    }

    // The station after its enter fade (which covers the screen and takes the clicks), the
    // player's ship cut down to its control room with 1000 to spend; null without a ship.
    Entity* StationWithOnlyTheControlRoom()
    {
        optionPicked = true;
        SwitchToStation();
        game.RunFor(1.5f);
        Entity* entity = EntityManager::Get().GetPlayerShip();
        if (entity == nullptr)
            return nullptr;
        std::erase_if(entity->GetComponent<Ship>()->buildings,
                      [](const auto& entry) {
                          return entry.first != Vec2i{0, 0};
                      });
        entity->GetComponent<PlayerShipController>()->money = 1000.0f;
        return entity;
    }

    // Ctrl+Z with Z held for one frame only: undo repeats while the key is held, and a few
    // slow frames (a sanitized build on a busy machine) outlast the repeat delay.
    void UndoOnce()
    {
        game.KeyDown(GLFW_KEY_LEFT_CONTROL);
        game.StepFrames(1);
        game.KeyDown(GLFW_KEY_Z);
        game.StepFrames(1);
        game.KeyUp(GLFW_KEY_Z);
        game.KeyUp(GLFW_KEY_LEFT_CONTROL);
        game.StepFrames(2);
    }

    static constexpr Vec2i Centre{960, 540};
    static constexpr int Cell = 80;

    GameHarness game;
};

// The ship's tiles as "x,y kind" lines, for messages that show the whole layout.
std::string Layout(const Ship& ship)
{
    std::vector<Vec2i> cells;
    for (const auto& [cell, tile] : ship.buildings)
        cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), TileLess{});
    std::string text;
    for (const Vec2i cell : cells)
        text += std::to_string(cell.x) + "," + std::to_string(cell.y) + " " +
                Json(ship.buildings.at(cell).type).get<std::string>() + "\n";
    return text;
}
}

TEST_F(StationGame, TheTutorialTurnsOnePageASecondAndCannotGoBackToTheFirst)
{
    tutorialRun = true;
    SwitchToStation();
    game.StepFrames(2);
    const StationScene& station = *SceneSystem::Get().GetScene<StationScene>();
    ASSERT_TRUE(station.TutorialActive());
    EXPECT_FALSE(optionPicked) << "the first station offers an upgrade";
    game.KeepFrame("station-tutorial-intro.png");
    EXPECT_FALSE(buildHud.toolSelectorEnabled);
    ASSERT_NE(EntityManager::Get().FindEntity("TransparentBlack"), nullptr);

    game.RunFor(3.0f + 1.1f); // the zoom onto the ship, then a page's second
    EXPECT_EQ(station.TutorialPage(), 0);
    game.KeepFrame("station-tutorial-page-1.png");
    game.KeyDown(GLFW_KEY_SPACE);
    game.RunFor(0.8f);
    EXPECT_EQ(station.TutorialPage(), 1) << "a held key turns one page, not one a frame";
    game.RunFor(0.6f);
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(1);
    EXPECT_EQ(station.TutorialPage(), 2);
    game.KeepFrame("station-tutorial-page-3.png");

    game.KeyDown(GLFW_KEY_BACKSPACE);
    game.RunFor(2.5f);
    game.KeyUp(GLFW_KEY_BACKSPACE);
    game.StepFrames(1);
    EXPECT_EQ(station.TutorialPage(), 1) << "back as far as the second page";

    game.KeyDown(GLFW_KEY_SPACE);
    game.RunFor(2.5f);
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(2);
    EXPECT_FALSE(station.TutorialActive());
    EXPECT_TRUE(buildHud.toolSelectorEnabled);
    EXPECT_EQ(EntityManager::Get().FindEntity("TransparentBlack"), nullptr);
    tutorialRun = false;
}

// After the tutorial flight the station shows its pages and offers an upgrade once; going to
// the map and back, or to the title and Continue, offers neither again.
TEST_F(StationGame, TheTutorialPagesAndTheirUpgradeComeOncePerCampaign)
{
    tutorialRun = true;
    SwitchToStation();
    game.StepFrames(2);
    const StationScene& station = *SceneSystem::Get().GetScene<StationScene>();
    ASSERT_TRUE(station.TutorialActive());
    ASSERT_FALSE(optionPicked);
    optionPicked = true; // the offered upgrade is picked
    for (void (*away)() : {SwitchToLevelSelect, SwitchToMainMenu})
    {
        away();
        game.StepFrames(2);
        SwitchToStation();
        game.StepFrames(2);
        EXPECT_FALSE(station.TutorialActive()) << "the pages came again";
        EXPECT_TRUE(optionPicked) << "a second upgrade was offered for the same delivery";
    }
}

// A backdrop picked in the pause menu holds at every later station, and the ship keeps its
// place on it: the grid is not swapped back for the default ring under a ship set for it.
TEST_F(StationGame, ThePickedBackdropHoldsAtTheNextStation)
{
    optionPicked = true;
    SwitchToStation();
    game.StepFrames(2);
    ApplyStationBackground(3);
    game.StepFrames(2);
    const auto shown = [](const char* name) { return EntityManager::Get().FindEntity(name) != nullptr; };
    ASSERT_TRUE(shown("StationGrid"));
    const Vec2f onTheGrid = EntityManager::Get().GetPlayerShip()->GetComponent<Transform>()->position;

    SwitchToLevelSelect();
    game.StepFrames(2);
    SwitchToStation();
    game.StepFrames(2);
    EXPECT_TRUE(shown("StationGrid")) << "the grid is still the backdrop";
    EXPECT_FALSE(shown("StationBackground")) << "the default ring came back";
    EXPECT_EQ(EntityManager::Get().GetPlayerShip()->GetComponent<Transform>()->position, onTheGrid);
    ApplyStationBackground(0);
    game.StepFrames(2);
    EXPECT_TRUE(shown("StationBackground"));
    EXPECT_EQ(EntityManager::Get().GetPlayerShip()->GetComponent<Transform>()->position, Vec2f{})
        << "centred on the default ring";
}

TEST_F(StationGame, ShortcutsPickToolsAndTilesAndCtrlShiftRStartsAFreshShip)
{
    optionPicked = true;
    SwitchToStation();
    game.StepFrames(2);
    struct Case
    {
        int key;
        const char* tool;
        BuildingType tile;
    };
    const Case cases[] = {
        {GLFW_KEY_W, "Rectangle", BuildingType::ShieldingTile}, {GLFW_KEY_E, "Move", BuildingType::ShieldingTile},
        {GLFW_KEY_R, "Delete", BuildingType::ShieldingTile},    {GLFW_KEY_Q, "Pencil", BuildingType::ShieldingTile},
        {GLFW_KEY_1, "Pencil", BuildingType::AttachmentPort},   {GLFW_KEY_2, "Pencil", BuildingType::CargoTile},
        {GLFW_KEY_4, "Pencil", BuildingType::GeneratorTile},    {GLFW_KEY_5, "Pencil", BuildingType::BoostTile},
        {GLFW_KEY_3, "Pencil", BuildingType::ShieldingTile},
    };
    for (const Case& c : cases)
    {
        Tap(c.key);
        EXPECT_EQ(buildState.currentTool, c.tool) << "key " << c.key;
        EXPECT_EQ(buildHud.selectedToolName, c.tool) << "key " << c.key;
        EXPECT_EQ(buildState.selectedBuildingType, c.tile) << "key " << c.key;
    }

    Entity* ship = EntityManager::Get().GetPlayerShip();
    ASSERT_NE(ship, nullptr);
    ship->GetComponent<PlayerShipController>()->money = 3.0f;
    SavePlayerShip();
    const std::string save = SavePath(PlayerShipSavePath);
    ASSERT_TRUE(std::filesystem::exists(save));
    game.KeyDown(GLFW_KEY_LEFT_CONTROL);
    game.KeyDown(GLFW_KEY_LEFT_SHIFT);
    Tap(GLFW_KEY_R);
    game.KeyUp(GLFW_KEY_LEFT_SHIFT);
    game.KeyUp(GLFW_KEY_LEFT_CONTROL);
    game.StepFrames(1);
    EXPECT_FALSE(std::filesystem::exists(save));
    ship = EntityManager::Get().GetPlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_FLOAT_EQ(ship->GetComponent<PlayerShipController>()->money, startingMoney);
    EXPECT_EQ(buildState.currentTool, "Pencil") << "Ctrl+Shift+R is not the Delete key";
}

// A ship the disk will not take as the station is left: the map comes, and the player reads
// across the top of it why the ship was not saved; the notice goes after a few seconds.
TEST_F(StationGame, AShipThatCannotBeSavedAsTheStationIsLeftIsSaidOnTheScreen)
{
    ASSERT_NE(StationWithOnlyTheControlRoom(), nullptr);
    SavePlayerShip();
    // A folder where the save's temporary goes fails the write, as a full disk does.
    const std::string inTheWay = SavePath(PlayerShipSavePath) + ".tmp";
    std::filesystem::create_directories(inTheWay + "/in-the-way");
    SwitchToLevelSelect();
    game.StepFrames(3);
    EXPECT_EQ(UiSystem::Get().Notice(),
              "The ship could not be saved (Is a directory). Play goes on; the next save tries again.");
    const GameHarness::Image frame = game.CaptureFrame();
    frame.Keep("ship-not-saved.png");
    const std::uint32_t banner = frame.Pixel(frame.width / 2, 18);
    EXPECT_GT(banner >> 24 & 0xFF, 110u) << std::hex << banner << ": the banner's red across the top";
    EXPECT_LT(banner >> 16 & 0xFF, 60u) << std::hex << banner;
    game.RunFor(9.0f);
    EXPECT_EQ(UiSystem::Get().Notice(), "") << "the notice goes";
    std::filesystem::remove_all(inTheWay);
}

// With the pause menu open the station takes no input: a stroke begun beside the panel and
// dragged onto the ship, Ctrl+Z and the tool keys change nothing.
TEST_F(StationGame, WhileThePauseMenuIsOpenTheStationTakesNoInput)
{
    Entity* entity = StationWithOnlyTheControlRoom();
    ASSERT_NE(entity, nullptr);
    Ship& ship = *entity->GetComponent<Ship>();
    buildHud.SelectTile("CargoTile");
    buildHud.SelectTool("Pencil");
    Drag({1, 0}, {2, 0});
    ASSERT_EQ(ship.buildings.size(), 3u) << Layout(ship);

    TogglePauseMenu();
    pausePage = PausePage::Tutorial; // the tutorial's pictures: no control of the menu lies on the stroke's way
    game.StepFrames(3);
    const int gain = static_cast<int>(1.0f + mouseSensitivity);
    game.PointAt(1800, Centre.y); // right of the panel
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(3);
    game.MoveMouseBy((Centre.x - Cell - 1800) / gain, 0); // onto the cell left of the control room
    game.StepFrames(3);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(2);
    UndoOnce();
    Tap(GLFW_KEY_R);
    EXPECT_EQ(ship.buildings.size(), 3u) << "behind the menu\n" << Layout(ship);
    EXPECT_FALSE(ship.buildings.contains({-1, 0})) << Layout(ship);
    EXPECT_EQ(buildState.currentTool, "Pencil");

    TogglePauseMenu();
    game.StepFrames(3);
    Tap(GLFW_KEY_R);
    EXPECT_EQ(buildState.currentTool, "Delete") << "and takes it again once the menu is shut";
}

// M turns mirror mode on: a pencil stroke and a rectangle on the right of the control room
// are built again on its left, paid for twice; Ctrl+Z takes back a stroke's two halves at
// once. The axis line and the lit switch are kept as a screenshot; M again turns it off.
TEST_F(StationGame, MirrorModeBuildsBothHalvesAndUndoesThemTogether)
{
    Entity* entity = StationWithOnlyTheControlRoom();
    ASSERT_NE(entity, nullptr);
    Ship& ship = *entity->GetComponent<Ship>();
    const auto money = [entity] { return entity->GetComponent<PlayerShipController>()->money; };
    Tap(GLFW_KEY_M);
    ASSERT_TRUE(buildState.mirror) << "M turns mirror mode on";

    buildHud.SelectTile("CargoTile");
    buildHud.SelectTool("Pencil");
    Drag({1, 0}, {2, 0});
    for (const Vec2i cell : {Vec2i{1, 0}, Vec2i{2, 0}, Vec2i{-1, 0}, Vec2i{-2, 0}})
        EXPECT_TRUE(ship.buildings.contains(cell)) << cell.x << "," << cell.y << "\n" << Layout(ship);
    EXPECT_FLOAT_EQ(money(), 1000.0f - 4 * 10.0f);
    game.KeepFrame("station-mirror.png");

    UndoOnce();
    EXPECT_EQ(ship.buildings.size(), 1u) << "the stroke and its mirror are one undo step\n" << Layout(ship);
    EXPECT_FLOAT_EQ(money(), 1000.0f);

    buildHud.SelectTool("Rectangle");
    Drag({1, 1}, {2, 1});
    EXPECT_TRUE(ship.buildings.contains({-2, 1}) && ship.buildings.contains({-1, 1})) << Layout(ship);

    Tap(GLFW_KEY_M);
    EXPECT_FALSE(buildState.mirror) << "M again turns it off";
    buildHud.SelectTool("Pencil");
    Drag({3, 1}, {3, 1});
    EXPECT_FALSE(ship.buildings.contains({-3, 1})) << Layout(ship);
}

// P turns plan mode on: a stroke draws ghosts, free and not part of the ship; B buys what
// the purse allows, nearest the control room first, and says what the rest would cost. The
// plan is saved with the ship and comes back with it.
TEST_F(StationGame, APlanIsDrawnFreeBuiltByTheKeyAndKeptWithTheShip)
{
    Entity* entity = StationWithOnlyTheControlRoom();
    ASSERT_NE(entity, nullptr);
    Ship& ship = *entity->GetComponent<Ship>();
    entity->GetComponent<PlayerShipController>()->money = 25.0f; // two cargo holds and a half
    Tap(GLFW_KEY_P);
    ASSERT_TRUE(buildState.planMode) << "P turns plan mode on";
    buildHud.SelectTile("CargoTile");
    buildHud.SelectTool("Pencil");
    Drag({1, 0}, {2, 0});
    Drag({3, 0}, {4, 0});
    EXPECT_EQ(ship.buildings.size(), 1u) << "planned tiles are not the ship's\n" << Layout(ship);
    EXPECT_EQ(buildState.plan.size(), 4u);
    EXPECT_FLOAT_EQ(entity->GetComponent<PlayerShipController>()->money, 25.0f);
    game.KeepFrame("station-plan-ghosts.png");

    Tap(GLFW_KEY_B);
    EXPECT_TRUE(ship.buildings.contains({1, 0}) && ship.buildings.contains({2, 0}) && !ship.buildings.contains({3, 0}))
        << Layout(ship);
    EXPECT_NE(UiSystem::Get().Notice().find("Built 2 planned tiles; the rest of the plan would cost $20"),
              std::string::npos)
        << UiSystem::Get().Notice();
    {
        game.StepFrames(1); // the frame that draws it
        const GameHarness::Image frame = game.CaptureFrame();
        frame.Keep("station-plan-built.png");
        // What an action did is told in the panels' teal, not in the red of a problem.
        const std::uint32_t banner = frame.Pixel(frame.width / 2, 18);
        EXPECT_LT(banner >> 24 & 0xFF, 60u) << std::hex << banner;
        EXPECT_GT(banner >> 8 & 0xFF, 60u) << std::hex << banner << ": a teal banner across the top";
    }

    ASSERT_EQ(SavePlayerShip(), std::nullopt);
    buildState.plan.clear();
    ASSERT_NE(LoadPlayerShip(), nullptr);
    EXPECT_EQ(buildState.plan.size(), 4u) << "the plan comes back with the saved ship";
}

// A ship saved as a design is listed in the designs window with its picture; a new ship
// takes the design as its plan when the file is dropped onto the window, and B builds it.
TEST_F(StationGame, ADesignIsSavedListedAndDroppedBackAsThePlan)
{
    Entity* entity = StationWithOnlyTheControlRoom();
    ASSERT_NE(entity, nullptr);
    buildHud.SelectTile("CargoTile");
    buildHud.SelectTool("Pencil");
    Drag({1, 0}, {2, 0});
    Drag({-1, 0}, {-2, 0});
    ASSERT_EQ(entity->GetComponent<Ship>()->buildings.size(), 5u) << Layout(*entity->GetComponent<Ship>());
    const std::optional<std::string> path = SaveDesign(*entity->GetComponent<Ship>(), buildState.plan);
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path).filename(), "Design 1.png");
    designsWindow.open = true;
    designsWindow.stale = true;
    game.StepFrames(3);
    game.KeepFrame("station-designs-window.png");
    designsWindow.open = false;

    // A fresh ship, as after a New Game, and the design dropped onto the window.
    buildState.planMode = true;
    Entity* fresh = MakeNewPlayerShip();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(buildState.planMode) << "a new ship's tools draw the ship, not a plan";
    DockPlayerShip(*fresh);
    game.StepFrames(2);
    ASSERT_TRUE(buildState.plan.empty());
    const char* dropped[] = {path->c_str()};
    OnFilesDropped(window, 1, dropped);
    game.StepFrames(2);
    EXPECT_EQ(buildState.plan.size(), 4u) << UiSystem::Get().Notice();
    fresh->GetComponent<PlayerShipController>()->money = 1000.0f;
    Tap(GLFW_KEY_B);
    EXPECT_EQ(fresh->GetComponent<Ship>()->buildings.size(), 5u) << Layout(*fresh->GetComponent<Ship>());
}

TEST_F(StationGame, RectangleMoveAndDeleteWorkOnWhatTheMouseDrags)
{
    Entity* entity = StationWithOnlyTheControlRoom();
    ASSERT_NE(entity, nullptr);
    Ship& ship = *entity->GetComponent<Ship>();

    buildHud.SelectTile("CargoTile");
    buildHud.SelectTool("Rectangle");
    Drag({1, 1}, {3, -1});
    game.KeepFrame("station-rectangle.png");
    EXPECT_EQ(ship.buildings.size(), 10u) << "a 3 x 3 block of cargo beside the control room\n" << Layout(ship);
    EXPECT_FLOAT_EQ(entity->GetComponent<PlayerShipController>()->money, 1000.0f - 9 * 10.0f);

    // Move: select the block's top row, then drag from inside it two cells up.
    buildHud.SelectTool("Move");
    Drag({1, 1}, {3, 1});
    Drag({2, 1}, {2, 3});
    EXPECT_TRUE(ship.buildings.contains({1, 3}) && ship.buildings.contains({3, 3}) && !ship.buildings.contains({2, 1}))
        << Layout(ship);
    game.KeepFrame("station-moved.png");

    // Delete the moved row; undo brings it back with its refund taken back.
    buildHud.SelectTool("Delete");
    const float before = entity->GetComponent<PlayerShipController>()->money;
    Drag({1, 3}, {3, 3});
    EXPECT_FALSE(ship.buildings.contains({2, 3})) << Layout(ship);
    EXPECT_FLOAT_EQ(entity->GetComponent<PlayerShipController>()->money, before + 30.0f);
    UndoOnce();
    EXPECT_TRUE(ship.buildings.contains({2, 3})) << Layout(ship);
    EXPECT_FLOAT_EQ(entity->GetComponent<PlayerShipController>()->money, before);
}

// With a pad alone at the station: the cursor steps from cell to cell, A draws with the
// pencil as the left button would, RT picks the next tile, B on a port opens the turret shop
// as a right click does, and Back hands the pad to the station's buttons and takes it again.
TEST_F(StationGame, APadBuildsWithACursorThatStepsFromCellToCell)
{
    Entity* ship = StationWithOnlyTheControlRoom();
    ASSERT_NE(ship, nullptr);
    const Ship& hull = *ship->GetComponent<Ship>();
    buildHud.SelectTile("CargoTile");
    FakePad pad(game);
    game.StepFrames(2);
    pad.Tap(0); // A at the cursor's first cell, beside the control room
    ASSERT_EQ(hull.buildings.count({1, 0}), 1u) << Layout(hull);
    EXPECT_EQ(hull.buildings.at({1, 0}).type, BuildingType::CargoTile);
    game.KeepFrame("station-pad-cursor.png");

    pad.Pull(5); // RT: the next tile
    EXPECT_EQ(buildState.selectedBuildingType, BuildingType::ShieldingTile);
    pad.Tap(12); // right
    pad.Tap(0);
    EXPECT_EQ(hull.buildings.count({2, 0}), 1u) << Layout(hull);
    EXPECT_EQ(hull.buildings.at({2, 0}).type, BuildingType::ShieldingTile);
    pad.Pull(4); // LT, twice: back past cargo to the port
    pad.Pull(4);
    pad.Tap(11); // up: above the shielding
    pad.Tap(0);
    ASSERT_EQ(hull.buildings.count({2, 1}), 1u) << Layout(hull);
    EXPECT_EQ(hull.buildings.at({2, 1}).type, BuildingType::AttachmentPort);
    pad.Tap(1); // B on the port
    EXPECT_NE(ImGui::GetTopMostPopupModal() == nullptr ? ImGui::GetCurrentContext()->OpenPopupStack.Size : 1, 0)
        << "B is the right button: the turret shop";
    {
        // It opens by the cursor's cell, not by the hidden pointer of the mouse.
        const Vec2f port = WorldToScreen(TileToWorld(*ship, {2, 1}));
        const ImGuiWindow* shop = ImGui::GetCurrentContext()->OpenPopupStack.back().Window;
        ASSERT_NE(shop, nullptr);
        EXPECT_LT(std::fabs(shop->Pos.x - port.x), 60.0f) << shop->Pos.x << " for a port at " << port.x;
        EXPECT_LT(std::fabs(shop->Pos.y - port.y), 60.0f) << shop->Pos.y << " for a port at " << port.y;
    }
    game.KeepFrame("station-pad-turret-shop.png");
    pad.Tap(1); // B again, off the shop: it closes as a click elsewhere would

    pad.Tap(6); // Back: the pad walks the buttons now
    EXPECT_FALSE(UiSystem::Get().padNavigation.Focused().empty());
    const std::size_t tiles = hull.buildings.size();
    pad.Tap(12);
    EXPECT_EQ(hull.buildings.size(), tiles) << "the d-pad moves the focus, not the cursor";
    pad.Tap(6);
    EXPECT_TRUE(UiSystem::Get().padNavigation.Focused().empty()) << "back to building";
}
