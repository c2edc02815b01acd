/*
 * Tests background layers on two levels. The motion tests call PlaceLayer, MoveLayer and FadeLayer
 * directly on hand-made layers, with a camera of known position and zoom, and compare the numbers.
 * The BackgroundGame tests run a real game, put backgrounds into it as entities, and look at ship
 * health or captured pixels after stepping frames. Both kinds work through globals such as
 * currentCamera, which the layer code reads, so the camera has to be in place before a layer is
 * moved.
 */
#include "graphics/Background.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "game/ships/Ship.h"
#include "graphics/CameraManager.h"
#include "graphics/TextureCache.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// A camera of the test's own, so layer motion can be worked out by hand.
struct TestCamera
{
    TestCamera()
    {
        camera.zoomMax = 5.0f;
        camera.currentZoom = 1.0f;
        // The layer code finds its camera through the global pointer, so the old one is remembered
        // and restored by the destructor; otherwise the global would point at a dead object after
        // the test.
        previous = currentCamera;
        currentCamera = &camera;
        // A fixed screen size, because the size and scroll pace of a repeating layer are derived
        // from it.
        screenWidth = 960;
        screenHeight = 702;
    }
    ~TestCamera() { currentCamera = previous; }
    Camera camera;
    Camera* previous = nullptr;
};

// With the multiplier flag off, the camera's movement is divided by factor; with it on, it is
// multiplied. The base of 100 makes it visible whether a rule starts from the layer's own place or
// from the camera.
BackgroundLayer ParallaxLayer(bool follows, bool multiplier, float factor)
{
    BackgroundLayer layer;
    layer.followsCamera = follows;
    layer.doesParallax = true;
    layer.camFactorIsMultiplier = multiplier;
    layer.camFactor = factor;
    layer.basePosition = {100.0f, 0.0f};
    return layer;
}
}

TEST(BackgroundLayerMotion, EachWayOfMovingFollowsTheCameraByItsRule)
{
    TestCamera view;
    view.camera.position = {40.0f, 0.0f};
    struct Case
    {
        const char* what;
        BackgroundLayer layer;
        Vec2f expected;
    };
    BackgroundLayer still;
    still.basePosition = {100.0f, 0.0f};
    BackgroundLayer following;
    following.followsCamera = true;
    // With the camera at 40 and the base at 100, the far layer lands on 100 + 40 / 2 = 120 and the
    // near one on 100 - 40 × 2 = 20. A following layer ignores the base: 40 × 0.5 = 20, or 40 / 4
    // = 10. An unusable divisor leaves the layer at its base.
    const Case cases[] = {
        {"still", still, {100.0f, 0.0f}},
        {"follows the camera", following, {40.0f, 0.0f}},
        {"far away: half the camera's pace", ParallaxLayer(false, false, 2.0f), {120.0f, 0.0f}},
        {"near: against the camera, twice as fast", ParallaxLayer(false, true, 2.0f), {20.0f, 0.0f}},
        {"follows at a factor", ParallaxLayer(true, true, 0.5f), {20.0f, 0.0f}},
        {"follows, divided", ParallaxLayer(true, false, 4.0f), {10.0f, 0.0f}},
        {"a divisor of 0 takes no part in the parallax", ParallaxLayer(false, false, 0.0f), {100.0f, 0.0f}},
        {"a factor of NaN likewise",
         ParallaxLayer(false, false, std::numeric_limits<float>::quiet_NaN()),
         {100.0f, 0.0f}},
    };
    // Taken by value because MoveLayer writes the new position into the layer and the table is
    // const.
    for (Case c : cases)
    {
        MoveLayer(c.layer);
        EXPECT_NEAR(c.layer.position.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(c.layer.position.y, c.expected.y, 1e-4f) << c.what;
    }
}

TEST(BackgroundLayerMotion, ARepeatingLayerCoversTheWidestViewAndScrollsOneTextureAtItsPace)
{
    TestCamera view;
    BackgroundLayer stars;
    stars.doesRepeat = true;
    stars.coversScreen = true;
    stars.followsCamera = true;
    stars.texFactor = 0.5f;
    PlaceLayer(stars);
    // The longer screen side is used for both sides of a square, and its diagonal is scaled by the
    // largest zoom: 960 × √2 × 5, about 6788 units.
    const float diagonal = std::sqrt(2.0f * 960.0f * 960.0f) * 5.0f;
    EXPECT_NEAR(stars.size.x, diagonal, 0.01f);
    EXPECT_EQ(stars.rotation, 180.0f);

    // One texture width per max(W, H) × zoomMax ÷ texFactor of camera travel.
    view.camera.position = {960.0f * 5.0f / 0.5f, 0.0f};
    // The camera has gone 960 × 5 / 0.5 = 9600 units, exactly one texture width. The offset runs
    // to -1, while the quad itself stays on the camera.
    MoveLayer(stars);
    EXPECT_NEAR(stars.uvOffset.x, -1.0f, 1e-5f);
    EXPECT_EQ(stars.position, view.camera.position);

    BackgroundLayer grid;
    grid.doesRepeat = true;
    // A cell size of 0 would end up as a divisor in the scroll offset, so such a grid has to keep
    // the offset it has.
    grid.image.kind = GridImage{nullptr, 0};
    grid.uvOffset = {0.25f, 0.25f};
    MoveLayer(grid);
    EXPECT_EQ(grid.uvOffset, Vec2f(0.25f, 0.25f)) << "a grid of no size neither divides nor moves";
}

TEST(BackgroundLayerMotion, FadesRunOverASecondAndDecideWhatIsDrawn)
{
    BackgroundLayer layer;
    layer.isActive = false;
    // Placing an inactive layer makes it fully transparent and marks it as fading out, so the next
    // fade step finds nothing visible and keeps it inactive.
    PlaceLayer(layer);
    EXPECT_TRUE(layer.fadingOut);
    EXPECT_EQ(layer.tint.a, 0.0f);
    FadeLayer(layer, 0.1f);
    EXPECT_FALSE(layer.isActive) << "not drawn until something fades it in";

    // Opacity grows by the seconds passed: 0.4 s gives 0.4, and another 0.7 s would give 1.1,
    // which is cut to 1 and ends the fade.
    layer.fadingIn = true;
    FadeLayer(layer, 0.4f);
    EXPECT_TRUE(layer.isActive);
    EXPECT_NEAR(layer.tint.a, 0.4f, 1e-6f);
    FadeLayer(layer, 0.7f);
    EXPECT_EQ(layer.tint.a, 1.0f);
    EXPECT_FALSE(layer.fadingIn);

    // NaN fails every ordinary comparison, so a plain clamp could let it through; it has to be
    // turned into 0 explicitly.
    layer.tint.a = std::numeric_limits<float>::quiet_NaN();
    FadeLayer(layer, 0.1f);
    EXPECT_EQ(layer.tint.a, 0.0f) << "no NaN on screen";
}

TEST(BackgroundLayerMotion, BadNumbersNeverReachTheScreen)
{
    TestCamera view;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    BackgroundLayer layer;
    layer.sizeBounds = {nan, 10.0f};
    layer.posBounds = {std::numeric_limits<float>::infinity(), 0.0f};
    PlaceLayer(layer);
    EXPECT_TRUE(std::isfinite(layer.size.x) && std::isfinite(layer.position.x));
    // Both zeros go into the travel needed per texture width, which the camera's position is
    // divided by. Unguarded, the offset would become infinite or NaN.
    view.camera.zoomMax = 0.0f;
    layer.doesRepeat = true;
    layer.texFactorIsMultiplier = false;
    layer.texFactor = 0.0f;
    MoveLayer(layer);
    EXPECT_TRUE(std::isfinite(layer.uvOffset.x) && std::isfinite(layer.uvOffset.y));
}

namespace
{
class BackgroundGame : public testing::Test
{
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can rely on a running
    // game.
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
    }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The entity stays
    // with the EntityManager; a test gets rid of it by setting isDestroyed and stepping a frame.
    Entity& Make(const std::string& archetype)
    {
        Entity* made = EntityManager::Get().MakeEntity(archetype, "");
        EXPECT_NE(made, nullptr) << archetype;
        return *made;
    }

    GameHarness game;
};
}

TEST_F(BackgroundGame, PlanetsAndObjectsAreScatteredAndOneNebulaLightsEveryPlanet)
{
    Background background;
    background.numPlanets = 3;
    background.numObjects = 2;
    background.planetMaxRange = 5000.0f;
    // Three clearly different light colours, so the global light can be matched to one particular
    // nebula.
    for (const Color light :
         {Color{1.0f, 0.2f, 0.2f, 1.0f}, Color{0.2f, 1.0f, 0.2f, 1.0f}, Color{0.2f, 0.2f, 1.0f, 1.0f}})
    {
        BackgroundLayer nebula;
        nebula.image.kind = NebulaImage{GetTexture("Assets/Background/nebulaTeal.png", 1, 1, false), light, false};
        background.layers.push_back(nebula);
    }
    Entity owner;
    background.Load(owner);
    background.Init(owner);

    // The three nebulae keep places 0 to 2, and the 3 planets and 2 objects are appended behind
    // them, which makes 8.
    ASSERT_EQ(background.layers.size(), 8u);
    // The factor starts at 1.5 and grows by 0.025 per layer, running on from the planets into the
    // objects. It is a divisor, so each later layer moves a little slower than the one before.
    const float factors[] = {1.5f, 1.525f, 1.55f, 1.575f, 1.6f};
    for (int i = 0; i < 5; ++i)
    {
        const BackgroundLayer& made = background.layers[3 + static_cast<std::size_t>(i)];
        EXPECT_EQ(made.name, i < 3 ? "Planet" : "Object");
        EXPECT_NEAR(made.camFactor, factors[i], 1e-6f) << made.name << " " << i;
        EXPECT_FALSE(made.camFactorIsMultiplier);
        EXPECT_GE(made.size.x, i < 3 ? 600.0f : 200.0f);
        EXPECT_LE(made.size.x, i < 3 ? 2500.0f : 800.0f);
    }
    // Which nebula is chosen is left open; the test holds for any of them, as long as the light
    // comes from the chosen one.
    int selected = 0;
    for (int i = 0; i < 3; ++i)
    {
        const auto& nebula = std::get<NebulaImage>(background.layers[static_cast<std::size_t>(i)].image.kind);
        if (!nebula.selected)
            continue;
        ++selected;
        EXPECT_EQ(globalLightColor,
                  (std::array<float, 3>{nebula.lightColor.r, nebula.lightColor.g, nebula.lightColor.b}));
    }
    EXPECT_EQ(selected, 1) << "exactly one nebula is drawn";
}

TEST_F(BackgroundGame, PoisonDrainsThePlayersShipOnlyWhileItIsVisible)
{
    Entity* ship = MakeNewPlayerShip();
    ASSERT_NE(ship, nullptr);
    Ship& hull = *ship->GetComponent<Ship>();
    hull.buildings[{1, 0}].type = BuildingType::CargoTile;
    // Called after the cargo tile is added, so the reset covers the new tile as well.
    hull.ResetHealth();
    const float controlRoom = hull.buildings.at({0, 0}).health;

    Entity& cloud = *EntityManager::Get().AddEntity(std::make_unique<Entity>());
    cloud.alwaysRender = true;
    cloud.AddComponent(Transform{});
    Background poison;
    BackgroundLayer layer;
    layer.image.kind = PoisonImage{10.0f, 0.5f};
    layer.sizeBounds = {500.0f, 500.0f};
    layer.isActive = false; // starts transparent
    poison.layers.push_back(layer);
    cloud.AddComponent(poison);
    cloud.Load();
    cloud.Init();

    // Read after the cloud is set up and before any frame runs, so harm done in the very first
    // frame would show.
    const float before = hull.buildings.at({1, 0}).health;
    game.StepFrames(5);
    EXPECT_EQ(hull.buildings.at({1, 0}).health, before) << "an invisible cloud does no harm";

    // The layer is reached through the cloud's own component, the one the game updates. Its
    // opacity then rises over the following frames.
    cloud.GetComponent<Background>()->layers[0].fadingIn = true;
    game.StepFrames(20);
    EXPECT_LT(hull.buildings.at({1, 0}).health, before);
    EXPECT_EQ(hull.buildings.at({0, 0}).health, controlRoom) << "never the control room";

    pauseRequested = true;
    // Two frames let the pause take hold before the health to compare with is read; damage from a
    // last running frame would otherwise look like damage during the pause.
    game.StepFrames(2);
    const float paused = hull.buildings.at({1, 0}).health;
    game.StepFrames(5);
    EXPECT_EQ(hull.buildings.at({1, 0}).health, paused) << "not while paused";
    // A global that outlives this test, so it has to be switched off again.
    pauseRequested = false;
}

TEST_F(BackgroundGame, EveryBackgroundDrawsASkyThatMovesWithTheCamera)
{
    const char* archetypes[] = {"MenuBackground",      "StarsBackground", "PlanetsBackground", "NebulaBackground",
                                "ObjectsBackground",   "FogBackground",   "StationBackground", "StationGrid",
                                "AsteroidsBackground", "MinesBackground", "LevelSelectGrid"};
    for (const char* name : archetypes)
    {
        SCOPED_TRACE(name);
        Entity& sky = Make(name);
        // Scattered planets and objects are somewhere in a wide field: look at the first.
        Vec2f look;
        for (const BackgroundLayer& layer : sky.GetComponent<Background>()->layers)
            if (!layer.doesRepeat)
            {
                // A far layer trails the camera (at base + camera / k): it is straight ahead
                // from camera = base × k / (k - 1).
                const float k = layer.camFactor;
                // Worked through with k = 1.5 and a base of 100: the camera goes to 100 × 1.5 /
                // 0.5 = 300, and the layer is then at 100 + 300 / 1.5 = 300, right in front of it.
                // At k = 1 the formula would divide by zero, so other layers are looked at from
                // their base.
                look = layer.doesParallax && !layer.camFactorIsMultiplier && k > 1.0f
                           ? layer.basePosition * (k / (k - 1.0f))
                           : layer.basePosition;
                break;
            }
        currentCamera->position = look;
        game.StepFrames(2);
        const GameHarness::Image atRest = game.CaptureFrame();
        atRest.Keep(std::string("background-") + name + ".png");
        long lit = 0;
        // One pixel in 16 each way is enough to find something drawn. The shift drops the lowest
        // byte, so a pixel counts as lit when any of the higher bytes is not zero.
        for (int y = 0; y < atRest.height; y += 16)
            for (int x = 0; x < atRest.width; x += 16)
                lit += (atRest.Pixel(x, y) >> 8) != 0 ? 1 : 0;
        EXPECT_GT(lit, 0) << "something is drawn";

        currentCamera->position = look + Vec2f{300.0f, 200.0f};
        game.StepFrames(2);
        const GameHarness::Image moved = game.CaptureFrame();
        moved.Keep(std::string("background-") + name + "-moved.png");
        if (std::string(name) != "AsteroidsBackground" && std::string(name) != "MinesBackground")
        {
            EXPECT_NE(moved.rgba, atRest.rgba) << "the sky moves with the camera";
        }
        // The frame after the flag lets the entity go, so this sky does not add lit pixels to the
        // next one's picture.
        sky.isDestroyed = true;
        game.StepFrames(1);
    }
}

// A flight runs 35,000 units from its start. The repeating layers (stars, dust, the motes
// in the fog) move with parallax, so their quads drift from the camera faster than it
// moves: the sky must still fill the view at the far end of a flight as at its start.
TEST_F(BackgroundGame, TheRepeatingSkyFillsTheViewAllTheWayToTheEndOfAFlight)
{
    for (const char* name : {"StarsBackground", "AsteroidsBackground", "MinesBackground"})
    {
        SCOPED_TRACE(name);
        Entity& sky = Make(name);
        long litAtStart = 0;
        // The start has to come first, because its count is the measure for the other distances.
        for (const float x : {0.0f, 6000.0f, 20000.0f, 35000.0f})
        {
            currentCamera->position = {x, 0.4f * x};
            game.StepFrames(2);
            const GameHarness::Image frame = game.CaptureFrame();
            long lit = 0;
            // A finer grid than in the test above, since here the amount of light is compared and
            // not just its presence.
            for (int y = 0; y < frame.height; y += 2)
                for (int across = 0; across < frame.width; across += 2)
                    lit += (frame.Pixel(across, y) >> 8) != 0 ? 1 : 0;
            if (x == 0.0f)
                litAtStart = lit;
            else
                EXPECT_GT(lit, litAtStart / 3) << "at " << x << " units the sky has " << lit << " lit pixels, "
                                               << litAtStart << " at the start";
        }
        sky.isDestroyed = true;
        game.StepFrames(1);
    }
}
