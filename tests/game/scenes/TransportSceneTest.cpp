/*
 * Flies the transport scene in a running game and follows a run to its ways out: arrival and the
 * reward, loss and the game-over panel, and the tutorial flight that is skipped or turns into a
 * launched run. Tests change the world directly, by moving Transforms, destroying tiles or
 * pressing keys, and then step frames so that the scene can react. Leaving a scene takes a fade,
 * so they step in bounded loops until ActiveScene changes. Much of the state is global, such as
 * tutorialRun, launched and currentStation, and has to be set before SwitchToTransport.
 */
#include "game/scenes/TransportScene.h"

#include "app/ControllerScene.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/DiskFiles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/SavePath.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/content/EventSystem.h"
#include "game/economy/CashoutStation.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/scenes/EdgePoint.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/TileDestruction.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "save/PlayerShipSave.h"
#include "support/FakePad.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"
#include "support/TestEnvironment.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Each test gets its own GameHarness, since gtest builds a new fixture per test. The globals
// outlive it, so SetUp resets the two flags that an earlier test may have left on.
class TransportGame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        tutorialRun = false;
        endlessMode = false;
    }

    // A run from the current station's first destination with the given ship.
    Entity& Fly(const TileList& tiles)
    {
        // The ship, the destinations and the launch flag are all in place before the switch.
        // Clearing currentStation makes GenerateStations start from a blank node, and choosing
        // child 0 is what lets tests compare with currentStation.children[0]. The returned
        // reference is for this flight; after a scene change tests look the ship up again.
        AddTestShip(tiles, true);
        currentStation = {};
        GenerateStations();
        currentStation.selectedChild = 0;
        launched = true;
        SwitchToTransport();
        game.StepFrames(2);
        return *EntityManager::Get().GetPlayerShip();
    }

    // Joins the names of all active switchable scenes. None active gives an empty string and two
    // give a text that equals neither name, so comparing with one name also checks that no other
    // scene is active.
    static std::string ActiveScene()
    {
        std::string active;
        for (IScene* scene : SceneSystem::Get().GetScene<ControllerScene>()->SwitchableScenes())
            if (scene->active)
                active += std::string(scene->name);
        return active;
    }

    static const TransportScene& Scene() { return *SceneSystem::Get().GetScene<TransportScene>(); }

    // Gives null when no entity has that name. Callers that dereference the result at once rely on
    // the scene having made the element already.
    template <typename Element>
    static Element* Find(const char* name)
    {
        Entity* entity = EntityManager::Get().FindEntity(name);
        return entity != nullptr ? entity->GetComponent<Element>() : nullptr;
    }

    static Transform& TransformOf(Entity& entity) { return *entity.GetComponent<Transform>(); }

    GameHarness game;
};

// Eight tiles, so seven remain without the control room. That is more than the three the death
// sequence holds back for its end, so tiles can be seen going during the slowdown.
const TileList Runner = {{{0, 0}, BuildingType::ControlRoom},    {{1, 0}, BuildingType::CargoTile},
                         {{-1, 0}, BuildingType::CargoTile},     {{0, -1}, BuildingType::GeneratorTile},
                         {{1, -1}, BuildingType::ShieldingTile}, {{-1, -1}, BuildingType::ShieldingTile},
                         {{0, 1}, BuildingType::ShieldingTile},  {{1, 1}, BuildingType::ShieldingTile}};
}

TEST_F(TransportGame, AFlightStartsAtTheOriginWithTheEndPointItsArrowAndTheRunTotalsZeroed)
{
    // A leftover from an earlier run, so that the zero below proves the start of the flight reset
    // it.
    runDestroyPayout = 12.0f;
    Entity& player = Fly(Runner);
    EXPECT_EQ(currentSceneKind, SceneKind::Transport);
    EXPECT_FLOAT_EQ(runDestroyPayout, 0.0f);
    EXPECT_TRUE(eventsEnabled);
    EXPECT_TRUE(launched) << "the map's launch stands";
    Entity* end = EntityManager::Get().FindEntity("EndPoint");
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(TransformOf(*end).position.Length(), endPointDistance, 200.0f)
        << "the end point lies the configured distance from the start (the ship drifts a little)";
    EXPECT_NE(EntityManager::Get().FindEntity("ArrowToEnd"), nullptr);
    EXPECT_NE(EntityManager::Get().FindEntity("DistanceText"), nullptr);
    EXPECT_LT(TransformOf(player).position.Length(), 5.0f);
    EXPECT_EQ(Scene().Run().initialTileCount, static_cast<int>(Runner.size()));
    EXPECT_EQ(EventSystem::Get().RunDifficulty(), currentStation.children[0].difficulty)
        << "the events follow the chosen station";
}

// The arrow sits on the view's edge toward the end point, pointing at it, with the distance
// beside it, and is parked far away while the end point is in view.
TEST_F(TransportGame, TheArrowPointsFromTheViewsEdgeAndHidesWhileTheEndPointIsInView)
{
    Fly(Runner);
    Entity* end = EntityManager::Get().FindEntity("EndPoint");
    Entity* arrowEntity = EntityManager::Get().FindEntity("ArrowToEnd");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(arrowEntity, nullptr);
    // The expected positions are worked out for a camera at the origin, so it must not follow the
    // ship. At zoom 1 one world unit is windowScale pixels.
    currentCamera->lockedOnPlayerShip = false;
    currentCamera->currentZoom = 1.0f;
    // Half the view's width in world units. With 1920 pixels and a window scale of 1 it is 960,
    // which puts the last case's end point at x = 480, well inside the view.
    const float halfWidth = static_cast<float>(screenWidth) / windowScale / 2.0f;
    struct Case
    {
        Vec2f endPoint;
        bool inView;
        const char* what;
    };
    const Case cases[] = {
        {{4000.0f, 0.0f}, false, "far to the right"},
        {{0.0f, -4000.0f}, false, "far below"},
        {{-3000.0f, 3000.0f}, false, "up and left"},
        {{halfWidth * 0.5f, 0.0f}, true, "on screen, right of centre"},
    };
    for (const Case& c : cases)
    {
        TransformOf(*end).position = c.endPoint;
        currentCamera->position = {};
        game.StepFrames(2);
        // The camera is set back after the frames and the arrow updated once more by hand, with no
        // time passing, so that the position read below belongs to a camera exactly at the origin.
        currentCamera->position = {};
        ArrowToEnd& arrow = *arrowEntity->GetComponent<ArrowToEnd>();
        arrow.Update(*arrowEntity, 0.0f);
        const Vec2f at = TransformOf(*arrowEntity).position;
        if (c.inView)
        {
            EXPECT_GT(at.Length(), 10000.0f) << c.what << ": parked while the end point shows";
            continue;
        }
        // The box is the screen less 100 pixels on each side and 20 more, turned into world units:
        // 1920 × 1080 at a window scale of 1 gives 1700 × 860.
        const Vec2f expected = EdgePoint(c.endPoint,
                                         {(static_cast<float>(screenWidth) - 2.0f * 100.0f - 20.0f) / windowScale,
                                          (static_cast<float>(screenHeight) - 2.0f * 100.0f - 20.0f) / windowScale},
                                         0.0f);
        EXPECT_NEAR(at.x, expected.x, 1.0f) << c.what;
        EXPECT_NEAR(at.y, expected.y, 1.0f) << c.what;
        // With x passed first the angle is measured from straight up, growing clockwise: an end
        // point to the right gives pi/2, one below gives pi, and one up and left gives -pi/4.
        EXPECT_NEAR(TransformOf(*arrowEntity).rotation, std::atan2(c.endPoint.x, c.endPoint.y), 1e-4f) << c.what;
        const UiFloatingText* distance = Find<UiFloatingText>("DistanceText");
        ASSERT_NE(distance, nullptr);
        // The distance shown runs to the rim of the end point's circle, not to its centre, at 50
        // units to the kilometre and with the fraction cut off. A reach of 500 would turn 4000
        // units into (4000 - 500) / 50 = 70km.
        const float reach = end->GetComponent<CashoutStation>()->circleSize * 0.5f;
        EXPECT_EQ(distance->label, std::to_string(static_cast<int>((c.endPoint.Length() - reach) / 50.0f)) + "km")
            << c.what;
        EXPECT_FLOAT_EQ(distance->textColor.a, 1.0f) << c.what;
        // In pixels from the screen's middle (y down): just inside the arrow, clear of the ship.
        const Vec2f arrowPixel = Vec2f{at.x, -at.y} * (windowScale / currentCamera->currentZoom);
        EXPECT_LT((distance->pos - arrowPixel).Length(), windowScale * 100.0f) << c.what << ": beside the arrow";
        EXPECT_LT(distance->pos.Length(), arrowPixel.Length()) << c.what << ": on its inner side";
        // One axis is enough: on a 1920 × 1080 screen the text must be more than 240 pixels to the
        // side of the middle, or more than 135 above or below it.
        EXPECT_TRUE(std::fabs(distance->pos.x) > screenWidth / 8.0f || std::fabs(distance->pos.y) > screenHeight / 8.0f)
            << c.what << ": clear of the ship in the middle";
    }
}

TEST_F(TransportGame, ReachingTheEndPointLeavesForTheRewardOnceEvenWhenTheShipStays)
{
    Entity& player = Fly(Runner);
    const int level = player.GetComponent<PlayerShipController>()->currentLevel;
    // Copied before the arrival, because currentStation is replaced by this child and the name is
    // compared afterwards.
    const StationNode chosen = currentStation.children[0];
    Entity* end = EntityManager::Get().FindEntity("EndPoint");
    ASSERT_NE(end, nullptr);
    TransformOf(player).position = TransformOf(*end).position;
    game.StepFrames(1);
    EXPECT_TRUE(leavingScene);
    EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Reward));
    Ship& ship = *player.GetComponent<Ship>();
    EXPECT_NEAR(ship.boostTimer, 0.0f, 0.2f) << "arrival ends the boost";
    // The refilled timer shows a repeated arrival: that would end the boost again and drop it to
    // about zero, while ten frames of ordinary running down leave it above 4.
    ship.boostTimer = 5.0f;
    for (int frame = 0; frame < 10; ++frame)
    {
        // The ship is put back on the end point before each frame, so the condition for arriving
        // stays met during the fade.
        TransformOf(player).position = TransformOf(*end).position;
        game.StepFrames(1);
        if (ActiveScene() != "TransportScene")
            break;
        EXPECT_GT(ship.boostTimer, 4.0f) << "the arrival happened again in frame " << frame;
    }
    // The frame limit lets a scene that never changes end in a failed check instead of a hang.
    for (int frame = 0; frame < 120 && ActiveScene() == "TransportScene"; ++frame)
        game.StepFrames(1);
    EXPECT_EQ(ActiveScene(), "RewardScene");
    EXPECT_EQ(EntityManager::Get().GetPlayerShip()->GetComponent<PlayerShipController>()->currentLevel, level + 1);
    EXPECT_EQ(currentStation.name, chosen.name) << "the destination is now the current station";
}

// A ship lost while the arrival fades out still reaches the reward, but the death
// sequence's immortality stays behind in the flight.
TEST_F(TransportGame, AShipLostDuringTheArrivalFadeIsNotImmortalAfterwards)
{
    Entity& player = Fly(Runner);
    Entity* end = EntityManager::Get().FindEntity("EndPoint");
    ASSERT_NE(end, nullptr);
    TransformOf(player).position = TransformOf(*end).position;
    game.StepFrames(1);
    ASSERT_TRUE(leavingScene);
    // The control room goes only after the arrival has begun, so the fade and the death sequence
    // overlap.
    DestroyTile(player, {0, 0}, false);
    bool sequenceBegun = false;
    for (int frame = 0; frame < 10 && !sequenceBegun && ActiveScene() == "TransportScene"; ++frame)
    {
        game.StepFrames(1);
        sequenceBegun = player.GetComponent<Ship>()->immortal;
    }
    // Fatal, because if immortality had never been switched on, finding it off at the end would
    // prove nothing.
    ASSERT_TRUE(sequenceBegun) << "the death sequence began before the fade ended";
    for (int frame = 0; frame < 240 && ActiveScene() == "TransportScene"; ++frame)
        game.StepFrames(1);
    ASSERT_NE(ActiveScene(), "TransportScene");
    // Looked up again by name, as the reference from Fly belongs to the flight that has just
    // ended.
    Entity* ship = EntityManager::Get().FindEntity("PlayerShip");
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->GetComponent<Ship>()->immortal) << "immortality left with the flight";
}

// One ship with the outcome expected of it. Whether tiles go during the slowdown follows from the
// tile count, since the last three are kept until the end.
struct DeathCase
{
    TileList tiles;
    bool photosensitive;
    bool losesTilesWhileSlowing;
    const char* what;
};

class TransportDeath : public TransportGame, public testing::WithParamInterface<DeathCase>
{
};

// Four tiles, so exactly three remain without the control room. That is the number held back, so
// none may go during the slowdown.
const TileList SmallShip = {{{0, 0}, BuildingType::ControlRoom},
                            {{1, 0}, BuildingType::CargoTile},
                            {{-1, 0}, BuildingType::CargoTile},
                            {{0, -1}, BuildingType::GeneratorTile}};

// A lost control room: three seconds of slowdown with explosions, then the wreck goes, the
// lose text beats and the game-over buttons show. Photosensitive mode keeps the rumble but
// not the flash or the beat.
TEST_P(TransportDeath, TheDeathSequenceEndsInTheGameOverPanel)
{
    const DeathCase& c = GetParam();
    // The flag is global: it is set before the flight so that the whole sequence runs under it,
    // and cleared at the end of the test for those that follow.
    epilepsyMode = c.photosensitive;
    Entity& player = Fly(c.tiles);
    Ship& ship = *player.GetComponent<Ship>();
    DestroyTile(player, {0, 0}, false);
    game.StepFrames(2);
    ASSERT_TRUE(ship.destroyed) << c.what;
    EXPECT_TRUE(Scene().Run().playerDead) << c.what;
    // Counted once the ship is marked destroyed, so the control room's own loss does not pass for
    // a tile lost while slowing.
    const std::size_t left = ship.buildings.size();
    // Still inside the three seconds of slowdown. The further 1.5 seconds below bring the total to
    // 4, past its end.
    game.RunFor(2.5f);
    EXPECT_TRUE(ship.immortal) << c.what;
    EXPECT_EQ(ship.buildings.size() < left, c.losesTilesWhileSlowing) << c.what << ", " << left << " tiles at first";
    EXPECT_GE(ship.buildings.size(), 3u) << c.what << ": the last three go at the end";
    EXPECT_EQ(EntityManager::Get().FindEntity("ArrowToEnd"), nullptr) << c.what << ": no arrow on a wreck";
    EXPECT_TRUE(Find<UiButton>("stationSceneButton")->hidden) << c.what;
    game.RunFor(1.5f);
    EXPECT_TRUE(Scene().Run().deathFinished) << c.what;
    EXPECT_FALSE(ship.immortal) << c.what;
    EXPECT_TRUE(ship.buildings.empty()) << c.what;
    EXPECT_FALSE(Find<UiButton>("stationSceneButton")->hidden) << c.what;
    EXPECT_FALSE(Find<UiButton>("menuSceneButton")->hidden) << c.what;
    // This button belongs to the tutorial, and SetUp made this an ordinary run, so it stays hidden
    // while the other two appear.
    EXPECT_TRUE(Find<UiButton>("tutorialContinue")->hidden) << c.what;
    EXPECT_FALSE(Find<UiImage>("loseTextImg")->hidden) << c.what;
    EXPECT_EQ(!Find<UiImage>("DeathFlash")->hidden, !c.photosensitive) << c.what << ": the flash";
    // Into the beat: the lose text grows, but never in photosensitive mode.
    const Vec2f base = Find<UiImage>("loseTextImg")->size;
    bool changed = false;
    // Adding up deltaTime bounds the wait in game time. The loop stops at the first change of
    // size; in photosensitive mode it runs the full two seconds, since only waiting can show that
    // no beat comes.
    for (float elapsed = 0.0f; elapsed < 2.0f && !changed; elapsed += deltaTime)
    {
        game.StepFrames(1);
        changed = Find<UiImage>("loseTextImg")->size.x != base.x;
    }
    EXPECT_EQ(changed, !c.photosensitive) << c.what;
    epilepsyMode = false;
}

// The generator supplies the test names because gtest allows no spaces or punctuation in them,
// which rules out the text in what.
INSTANTIATE_TEST_SUITE_P(Ships, TransportDeath,
                         testing::Values(DeathCase{Runner, false, true, "a ship of eight tiles"},
                                         DeathCase{SmallShip, true, false,
                                                   "three tiles once the control room is gone, photosensitive"}),
                         [](const testing::TestParamInfo<DeathCase>& info)
                         { return info.param.photosensitive ? "ThreeTilesPhotosensitive" : "EightTiles"; });

// "Play Again" after a loss brings the saved ship back at the station.
TEST_F(TransportGame, PlayAgainAfterALossReloadsTheSavedShip)
{
    Entity& player = Fly(Runner);
    // Saved before the control room is destroyed, so the file holds all eight tiles that the
    // reload must bring back.
    SavePlayerShip();
    DestroyTile(player, {0, 0}, false);
    game.RunFor(3.5f);
    ASSERT_TRUE(Scene().Run().deathFinished);
    GoToStation();
    // Checked before another frame runs: the request is made by GoToStation itself, ahead of the
    // change of scene.
    EXPECT_TRUE(shipResetRequested);
    for (int frame = 0; frame < 120 && ActiveScene() != "StationScene"; ++frame)
        game.StepFrames(1);
    ASSERT_EQ(ActiveScene(), "StationScene");
    game.StepFrames(2);
    // Fetched after the switch, because the earlier reference stood for the ship that was lost.
    const Ship* ship = EntityManager::Get().GetPlayerShip()->GetComponent<Ship>();
    EXPECT_EQ(ship->buildings.size(), Runner.size());
    EXPECT_FALSE(ship->destroyed);
}

TEST_F(TransportGame, TheTutorialAsksToBeSkippedAndYesGoesToTheStationWithAFreshPurse)
{
    // Fly is not used here: the tutorial brings its own ship, and Fly would set launched, which
    // has to be false at this point.
    tutorialRun = true;
    SwitchToTransport();
    game.StepFrames(3);
    Entity* player = EntityManager::Get().GetPlayerShip();
    ASSERT_NE(player, nullptr) << "the tutorial's starter ship";
    EXPECT_FALSE(player->GetComponent<PlayerShipController>()->controlsEnabled);
    EXPECT_FLOAT_EQ(endPointDistance, 8000.0f);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(eventsEnabled);
    // The question's Yes, by the mouse, in the panel at the centre of the screen.
    game.PointAt(screenWidth / 2 - 110, screenHeight / 2 + 45);
    // Press and release fall in different frames, so the button sees both as separate changes.
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(2);
    EXPECT_FALSE(tutorialRun);
    EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Station));
    for (int frame = 0; frame < 120 && ActiveScene() != "StationScene"; ++frame)
        game.StepFrames(1);
    ASSERT_EQ(ActiveScene(), "StationScene");
    const PlayerShipController* controller = EntityManager::Get().GetPlayerShip()->GetComponent<PlayerShipController>();
    EXPECT_FLOAT_EQ(controller->money, startingMoney);
    EXPECT_EQ(EntityManager::Get().GetPlayerShip()->GetComponent<Ship>()->buildings.size(), 1u)
        << "a new ship replaces the starter";
    EXPECT_FALSE(optionPicked) << "the new ship's first upgrade is still to pick";

    // The next normal flight flies the configured distance again.
    launched = true;
    // The map is not visited here, so launched was set by hand, as Fly does.
    SwitchToTransport();
    game.StepFrames(2);
    // The tutorial's 8000 sits in a global and must not carry over into the next flight.
    EXPECT_NE(endPointDistance, 8000.0f);
}

TEST_F(TransportGame, TheTutorialMovesOnOnlyWhileTheShipMovesAndTurns)
{
    tutorialRun = true;
    SwitchToTransport();
    game.StepFrames(2);
    // Starts the lesson directly, without a click on the question about skipping it.
    SceneSystem::Get().GetScene<TransportScene>()->PlayTutorial();
    game.RunFor(3.5f); // the delay before the first step
    EXPECT_EQ(Scene().Run().tutorialStep, 0);
    // Three idle seconds are longer than the two a step needs, so a step that merely counted time
    // would have moved on by now.
    game.RunFor(3.0f);
    EXPECT_EQ(Scene().Run().tutorialStep, 0) << "standing still never advances";
    EXPECT_TRUE(EntityManager::Get().GetPlayerShip()->GetComponent<PlayerShipController>()->controlsEnabled);
    game.KeyDown(GLFW_KEY_W);
    // Holds W well past the two seconds needed. The surplus must not count toward the next step,
    // which wants turning, so the step is 1 and not 2.
    game.RunFor(3.5f);
    game.KeyUp(GLFW_KEY_W);
    EXPECT_EQ(Scene().Run().tutorialStep, 1) << "two seconds of movement";
    game.KeyDown(GLFW_KEY_E);
    // Two seconds complete the turning step and leave about half a second in the next one, so its
    // timer is still running and the world is not yet held when the checks below look.
    game.RunFor(2.5f);
    game.KeyUp(GLFW_KEY_E);
    EXPECT_EQ(Scene().Run().tutorialStep, 2) << "two seconds of turning";
    EXPECT_GT(Scene().Run().tutorialStepTimer, 0.0f) << "the arrow first sits at the camera for a while";
    EXPECT_FALSE(pauseRequested) << "before it flies out, holding the world";
    // The arrow flies out from the ship to the edge while the world holds still, then the
    // run is launched with the tutorial's enemy.
    game.RunFor(2.0f);
    // Waits for the launch itself rather than a fixed time; if 400 frames are not enough, the
    // message below tells how far the step and the arrow had come.
    for (int frame = 0; frame < 400 && !launched; ++frame)
        game.StepFrames(1);
    EXPECT_TRUE(launched) << "step " << Scene().Run().tutorialStep << ", the arrow's flight "
                          << Scene().Run().arrowIntroProgress;
    EXPECT_FALSE(pauseRequested);
    EXPECT_TRUE(Find<ArrowToEnd>("ArrowToEnd")->active);
    EXPECT_NE(EntityManager::Get().FindEntity("EnemyShip"), nullptr);

    // The picture stands at the side away from the arrow, wherever the end point lies.
    Transform& end = *EntityManager::Get().FindEntity("EndPoint")->GetComponent<Transform>();
    const Vec2f ship = EntityManager::Get().GetPlayerShip()->GetComponent<Transform>()->position;
    // Places the end point far to the right and then far to the left of the ship, so both
    // placements of the picture are checked.
    for (const float side : {1.0f, -1.0f})
    {
        end.position = ship + Vec2f{side * 6000.0f, 500.0f};
        game.StepFrames(3);
        const UiImage& picture = *Find<UiImage>("TransportTutorial");
        const ArrowToEnd& arrow = *Find<ArrowToEnd>("ArrowToEnd");
        // Multiplying by side folds both directions into one check: on the left the difference is
        // negative, and -1 makes it positive.
        EXPECT_EQ((arrow.edgePosition.x - currentCamera->position.x) * side > 0.0f, true);
        EXPECT_FLOAT_EQ(picture.anchor.x, side > 0.0f ? 0.0f : 1.0f)
            << "arrow on the " << (side > 0 ? "right" : "left");
    }
}

// A player on the pad is taught with the pad's buttons: the tutorial's picture is the pad's
// page while the pad is in use, and the keys' page again once the keyboard is touched.
TEST_F(TransportGame, TheTutorialShowsThePadsPageWhileThePadIsInUse)
{
    tutorialRun = true;
    SwitchToTransport();
    game.StepFrames(2);
    SceneSystem::Get().GetScene<TransportScene>()->PlayTutorial();
    game.RunFor(3.5f);
    // A reference to the one image element, whose path is expected to change in place as the input
    // device changes.
    const UiImage& picture = *Find<UiImage>("TransportTutorial");
    EXPECT_EQ(picture.imageFilepath, "Assets/Prop/Scenes/Tutorial/imageTutorialMove.png");
    FakePad pad(game);
    // The button is set directly and stays down for the rest of the test, so the key press further
    // on must win over a pad button still held.
    pad.state.down[0] = true;
    game.StepFrames(2);
    EXPECT_EQ(picture.imageFilepath, "Assets/Prop/Scenes/Tutorial/imageTutorialMove_Pad.png");
    // The checks on the path compare text only; this one makes sure the pad's picture is really
    // there, under the game folder that the path is relative to.
    EXPECT_TRUE(FileExists(TestEnv().gameFolder + "/" + picture.imageFilepath));
    game.KeyDown(GLFW_KEY_D);
    // Two frames of D are far too short to complete the movement step, so the same step's keyboard
    // page is the one expected back.
    game.StepFrames(2);
    game.KeyUp(GLFW_KEY_D);
    EXPECT_EQ(picture.imageFilepath, "Assets/Prop/Scenes/Tutorial/imageTutorialMove.png");
}
