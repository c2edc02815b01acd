#include "game/scenes/RewardScene.h"

#include "app/ControllerScene.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/SavePath.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/economy/Delivery.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "graphics/WindowState.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"
#include "support/TestEnvironment.h"
#include "ui/UiFloatingText.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

// The pile takes as many whole rows as fit between the text and the bottom edge, and always
// one, so a delivery on the smallest screen still shows its crates.
TEST(RewardBoxes, TheCapFillsTheRoomUnderTheTextAndThePileStandsInThreeColumns)
{
    struct Case
    {
        int height;
        float scale;
        float roomTop;
        int cap;
    };
    const Case cases[] = {
        {1080, 2.0f, 580.0f, 6}, // 500 pixels: two rows of 200
        {1080, 2.0f, 680.0f, 6}, // exactly two rows
        {1080, 2.0f, 681.0f, 3}, // a pixel short of the second
        {702, 1.0f, 391.0f, 9},  // rows of 100
        {720, 2.0f, 700.0f, 3},  // not even one row of room
        {720, 2.0f, 800.0f, 3},  // no room at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardScene::BoxCap(c.height, c.scale, c.roomTop), c.cap)
            << c.height << " high at scale " << c.scale << ", room from " << c.roomTop;
    EXPECT_EQ(RewardScene::BoxLanding(0, 1080, 2.0f), (Vec2f{-100.0f, -220.0f}));
    EXPECT_EQ(RewardScene::BoxLanding(4, 1080, 2.0f), (Vec2f{0.0f, -120.0f}));
    EXPECT_EQ(RewardScene::BoxLanding(8, 1080, 1.0f), (Vec2f{100.0f, -290.0f}));
}

namespace
{
class RewardGame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        // Both flags are global and decide what is paid and which scene follows, so every test
        // starts from the plain campaign.
        tutorialRun = false;
        endlessMode = false;
    }

    // Arrives at the current station's first destination with this much cargo at level 1.
    Entity& Deliver(int cargo, int level = 1)
    {
        // The last case's ship goes first: between cases the tests wait on the map, which
        // keeps the player's ship.
        for (Entity* old : EntityManager::Get().FindEntities("PlayerShip"))
            old->isDestroyed = true;
        // The frame lets the marked ships go before the new one is added, so that a single player
        // ship is left.
        game.StepFrames(1);
        TileList tiles = {{{0, 0}, BuildingType::ControlRoom}};
        // Crates lie in a row beside the control room, from x = 1 on; with no cargo the ship is
        // the control room alone.
        for (int i = 1; i <= cargo; ++i)
            tiles.push_back({{i, 0}, BuildingType::CargoTile});
        Entity& ship = AddTestShip(tiles, true);
        // Set before the switch, because entering the reward screen raises the level by one.
        ship.GetComponent<PlayerShipController>()->currentLevel = level;
        ship.GetComponent<PlayerShipController>()->money = 1000.0f;
        currentStation = {};
        GenerateStations();
        currentStation.selectedChild = 0;
        // The half shows the difference between text and payment: the label reads $12, while the
        // full 12.5 goes into the payout.
        runDestroyPayout = 12.5f;
        runDestroyedEnemyTiles = 5;
        SwitchToReward();
        game.StepFrames(1);
        // Looked up again after the switch, so the caller gets the ship the game now holds as the
        // player's.
        return *EntityManager::Get().GetPlayerShip();
    }

    void PressSpace()
    {
        game.KeyDown(GLFW_KEY_SPACE);
        game.StepFrames(2);
        game.KeyUp(GLFW_KEY_SPACE);
        game.StepFrames(1);
    }

    // A reference to the scene's live state, so each call sees the values of the latest frame.
    static const RewardState& State() { return SceneSystem::Get().GetScene<RewardScene>()->State(); }

    GameHarness game;
};
}

// The count-up shows the whole delivery, whether every crate fits on the screen or not, and
// Space pays exactly what the economy rules give, however far the count has got.
TEST_F(RewardGame, TheCounterCountsTheWholeDeliveryAndSpacePaysIt)
{
    struct Case
    {
        int cargo;
        float waitBeforeSpace;
        const char* what;
    };
    const Case cases[] = {
        {4, 9.0f, "four crates, all counted before Space"},
        {30, 9.0f, "more crates than the screen holds"},
        {0, 4.0f, "no cargo: straight to the bonus lines"},
        {4, 0.0f, "Space at once"},
    };
    for (const Case& c : cases)
    {
        Entity& ship = Deliver(c.cargo);
        PlayerShipController& controller = *ship.GetComponent<PlayerShipController>();
        EXPECT_EQ(controller.currentLevel, 2) << c.what << ": the delivery raises the level";
        const DeliveryPayout payout = PayDelivery(c.cargo, CurrentDifficulty(), 2, 12.5f);
        EXPECT_EQ(static_cast<int>(State().boxes.size()), std::min(c.cargo, State().boxCap)) << c.what;
        if (c.waitBeforeSpace > 0.0f)
        {
            game.RunFor(c.waitBeforeSpace);
            EXPECT_EQ(State().bonusStep, 2) << c.what << ": both bonus lines shown";
            EXPECT_NEAR(State().shownMoney, payout.Total(), 0.01f) << c.what;
            EXPECT_EQ(EntityManager::Get().FindEntity("MoneyText")->GetComponent<UiFloatingText>()->label,
                      "$" + GroupedWholeNumber(payout.Total()))
                << c.what;
            EXPECT_EQ(EntityManager::Get().FindEntity("BonusText2")->GetComponent<UiFloatingText>()->label,
                      "5 Enemy Tiles Destroyed: +$12")
                << c.what;
        }
        PressSpace();
        PressSpace();
        EXPECT_FLOAT_EQ(controller.money, 1000.0f + payout.Total()) << c.what << ": paid once";
        EXPECT_EQ(ship.GetComponent<Ship>()->buildings.size(), 1u) << c.what << ": the cargo is delivered";
        EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Station)) << c.what;
        SwitchToLevelSelect();
        game.StepFrames(1);
    }
}

TEST_F(RewardGame, TheLastDeliveryOfTheCampaignLeadsToVictoryButNotInEndlessMode)
{
    const int last = maximumLevel; // the level before the last delivery
    // The delivery lifts the level past the maximum, which is what ends the campaign.
    Deliver(2, last);
    PressSpace();
    EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Victory));
    SwitchToLevelSelect();
    game.StepFrames(1);
    // The same delivery again with just this flag changed, so the different next scene comes from
    // the flag.
    endlessMode = true;
    Deliver(2, last);
    PressSpace();
    EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Station));
}

// Space held since the flight (boosting into the station) does not skip the count-up; a
// press made on the reward screen does.
TEST_F(RewardGame, OnlyAFreshPressOfSpaceLeaves)
{
    game.KeyDown(GLFW_KEY_SPACE);
    game.StepFrames(3);
    Deliver(2);
    game.RunFor(1.0f);
    EXPECT_FALSE(State().leaving) << "the held key skipped the reward";
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(2);
    EXPECT_FALSE(State().leaving);
    PressSpace();
    EXPECT_TRUE(State().leaving);
}

// The delivery that wins the campaign is in the save before the victory screen shows, so a
// Continue from the title finds the campaign won instead of offering the victory again.
TEST_F(RewardGame, APaidDeliveryIsSavedAtOnce)
{
    Entity& ship = Deliver(2, maximumLevel);
    PressSpace();
    ASSERT_EQ(nextScene, static_cast<int>(SceneKind::Victory));
    const Json save = Json::parse(ReadWholeFile(SavePath(PlayerShipSavePath)));
    const Json& controller = save["components"]["PlayerShipController"];
    EXPECT_EQ(controller["currentLevel"].get<int>(), maximumLevel + 1) << "the delivery counts";
    EXPECT_FLOAT_EQ(controller["money"].get<float>(), ship.GetComponent<PlayerShipController>()->money)
        << "and its pay";
    EXPECT_GT(controller["money"].get<float>(), 1000.0f);
}

TEST_F(RewardGame, TheTutorialsRewardShowsTheStartingPurseAndPaysNothing)
{
    tutorialRun = true;
    Entity& ship = Deliver(3);
    const float before = ship.GetComponent<PlayerShipController>()->money;
    game.RunFor(9.0f);
    EXPECT_NEAR(State().shownMoney, startingMoney, 0.01f);
    PressSpace();
    EXPECT_FLOAT_EQ(ship.GetComponent<PlayerShipController>()->money, before);
}
