#include "game/scenes/StationScene.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/SavePath.h"
#include "engine/scene/SceneSystem.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/build/BuildState.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <filesystem>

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
    void Run(float seconds)
    {
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += deltaTime)
            game.StepFrames(1);
    }

    void Tap(int key)
    {
        game.KeyDown(key);
        game.StepFrames(2);
        game.KeyUp(key);
        game.StepFrames(1);
    }

    GameHarness game;
};
}

TEST_F(StationGame, TheTutorialTurnsOnePageASecondAndCannotGoBackToTheFirst)
{
    tutorialRun = true;
    SwitchToStation();
    game.StepFrames(2);
    const StationScene& station = *SceneSystem::Get().GetScene<StationScene>();
    ASSERT_TRUE(station.TutorialActive());
    EXPECT_FALSE(optionPicked) << "the first station offers an upgrade";
    EXPECT_FALSE(buildHud.toolSelectorEnabled);
    ASSERT_NE(EntityManager::Get().FindEntity("TransparentBlack"), nullptr);

    Run(3.0f + 1.1f); // the zoom onto the ship, then a page's second
    EXPECT_EQ(station.TutorialPage(), 0);
    game.KeyDown(GLFW_KEY_SPACE);
    Run(0.8f);
    EXPECT_EQ(station.TutorialPage(), 1) << "a held key turns one page, not one a frame";
    Run(0.6f);
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(1);
    EXPECT_EQ(station.TutorialPage(), 2);

    game.KeyDown(GLFW_KEY_BACKSPACE);
    Run(2.5f);
    game.KeyUp(GLFW_KEY_BACKSPACE);
    game.StepFrames(1);
    EXPECT_EQ(station.TutorialPage(), 1) << "back as far as the second page";

    game.KeyDown(GLFW_KEY_SPACE);
    Run(2.5f);
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(2);
    EXPECT_FALSE(station.TutorialActive());
    EXPECT_TRUE(buildHud.toolSelectorEnabled);
    EXPECT_EQ(EntityManager::Get().FindEntity("TransparentBlack"), nullptr);
    tutorialRun = false;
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
