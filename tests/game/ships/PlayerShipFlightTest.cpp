/*
 * Drives a player ship with simulated keys, mouse buttons and a pad in a started game, and checks
 * the thrust, spin, boost and turret aim that come of it. Each test gets its own Flight fixture,
 * whose SetUp starts the harness, makes the ship and sets round thrust figures. Input shows only
 * once frames are stepped, so the tests set input, step, then read the ship's components. The
 * launched and pause flags and the key bindings live outside the fixture, so a test that changes
 * them puts them back.
 */
#include "game/ships/PlayerShipController.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "game/RunState.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretInstance.h"
#include "save/PlayerShipSave.h"
#include "support/FakePad.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class Flight : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        ship = MakeNewPlayerShip();
        // A fatal failure here ends SetUp and gtest then skips the test body, so no test runs with
        // a null ship.
        ASSERT_NE(ship, nullptr);
        ship->GetComponent<PlayerShipController>()->controlsEnabled = true;
        Ship& hull = *ship->GetComponent<Ship>();
        // The expected values come from these: 200 is full thrust, and 200 degrees of turning
        // becomes about 3.49 radians.
        hull.thrusterForce = 200.0f;
        hull.rotationalThrusterForce = 200.0f;
        hull.buildings[{0, -1}].type = BuildingType::BoostTile;
        // The timer runs below zero while the boost cools down, so this is far past the cooldown
        // and leaves the boost ready.
        hull.boostTimer = -10000.0f;
    }

    // Holds the keys for a few frames and returns what the ship's thrusters do then.
    PhysicsAdvanced With(const std::vector<int>& keys)
    {
        for (int key : keys)
            game.KeyDown(key);
        game.StepFrames(3);
        // Copied while the keys are still down; a reference would show the ship after the release
        // below.
        const PhysicsAdvanced result = *ship->GetComponent<PhysicsAdvanced>();
        for (int key : keys)
            game.KeyUp(key);
        // These frames let the release take effect, so the next call starts without thrust from
        // this one.
        game.StepFrames(3);
        return result;
    }

    GameHarness game;
    Entity* ship = nullptr;
};
}

TEST_F(Flight, KeysThrustInTheShipsFrameAndOppositeKeysCancel)
{
    struct Case
    {
        std::vector<int> keys;
        Vec2f acceleration;
    };
    // Two directions share the full thrust: 200 / √2 is about 141.4 on each axis, which keeps the
    // length at 200.
    const float diagonal = 200.0f / std::sqrt(2.0f);
    // Expected values are in the ship's frame, x to its right and y forward. A and D cancel, so W
    // with both gives the full 200 forward and not 141.4; Shift holds the thrusters back.
    const Case cases[] = {
        {{GLFW_KEY_W}, {0.0f, 200.0f}},
        {{GLFW_KEY_S}, {0.0f, -200.0f}},
        {{GLFW_KEY_A, GLFW_KEY_D}, {0.0f, 0.0f}},
        {{GLFW_KEY_W, GLFW_KEY_A, GLFW_KEY_D}, {0.0f, 200.0f}},
        {{GLFW_KEY_W, GLFW_KEY_D}, {diagonal, diagonal}},
        {{GLFW_KEY_LEFT}, {-200.0f, 0.0f}},
        {{GLFW_KEY_LEFT_SHIFT, GLFW_KEY_W}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        ship->GetComponent<Transform>()->rotation = 0.0f;
        const PhysicsAdvanced physics = With(c.keys);
        EXPECT_NEAR(physics.acceleration.x, c.acceleration.x, 0.05f) << c.keys.size() << " keys, first " << c.keys[0];
        EXPECT_NEAR(physics.acceleration.y, c.acceleration.y, 0.05f) << c.keys.size() << " keys, first " << c.keys[0];
    }
    EXPECT_EQ(ship->GetComponent<PhysicsAdvanced>()->acceleration, Vec2f(0.0f, 0.0f)) << "released: coasting";
}

TEST_F(Flight, TurningKeysSpinTheShipClockwiseOrBack)
{
    // 0.017453292 is π / 180: the ship's turning force is in degrees, the physics in radians.
    // Clockwise is positive.
    EXPECT_NEAR(With({GLFW_KEY_E}).rotationalAcceleration, 200.0f * 0.017453292f, 1e-4f);
    EXPECT_NEAR(With({GLFW_KEY_J}).rotationalAcceleration, -200.0f * 0.017453292f, 1e-4f);
    EXPECT_EQ(With({GLFW_KEY_LEFT_SHIFT, GLFW_KEY_E}).rotationalAcceleration, 0.0f);

    ship->GetComponent<Ship>()->collidedThisFrame = true;
    // Starting from a spin of 1 with E held, the ship can only read exactly 0 if the collision
    // lock stopped it.
    ship->GetComponent<PhysicsAdvanced>()->rotationalVelocity = 1.0f;
    game.KeyDown(GLFW_KEY_E);
    game.StepFrames(1);
    // The ship update clears the flag after the controller saw it: the lock lasts into the
    // next frame as well.
    EXPECT_EQ(ship->GetComponent<PhysicsAdvanced>()->rotationalVelocity, 0.0f);
    game.KeyUp(GLFW_KEY_E);
}

TEST_F(Flight, BoostWaitsForItsCooldown)
{
    Ship& hull = *ship->GetComponent<Ship>();
    hull.boostTimer = -2.0f; // the starting cooldown is 15 s
    With({GLFW_KEY_SPACE});
    EXPECT_LT(hull.boostTimer, -2.0f) << "still cooling down";

    // Half a second past the 15 s cooldown. A boost that fires turns the timer positive, and With
    // steps frames after that, so the checks allow a range instead of one value.
    hull.boostTimer = -15.5f;
    With({GLFW_KEY_LEFT_SHIFT, GLFW_KEY_SPACE});
    EXPECT_GT(hull.boostTimer, 0.0f) << "Shift does not hold the boost back";
    EXPECT_LE(hull.boostTimer, hull.MaxBoostTime());
}

TEST_F(Flight, ADestroyedShipIgnoresTheKeys)
{
    // Removes the tile at the ship's origin, then gives the ship a frame to notice the loss before
    // the key goes down.
    ship->GetComponent<Ship>()->buildings.erase({0, 0});
    game.StepFrames(1);
    EXPECT_EQ(With({GLFW_KEY_W}).acceleration, Vec2f(0.0f, 0.0f));
}

TEST_F(Flight, HoldingForwardFliesAlongTheFacing)
{
    Transform& transform = *ship->GetComponent<Transform>();
    transform.rotation = 1.5707964f; // facing +x
    const Vec2f start = transform.position;
    game.KeyDown(GLFW_KEY_W);
    game.StepFrames(30);
    game.KeyUp(GLFW_KEY_W);
    const Vec2f moved = transform.position - start;
    EXPECT_GT(moved.x, 1.0f);
    // The allowed drift grows with the distance flown: 1% of the way along x.
    EXPECT_NEAR(moved.y, 0.0f, moved.x * 0.01f);
    EXPECT_GT(ship->GetComponent<PhysicsAdvanced>()->velocity.x, 0.0f);
}

TEST_F(Flight, ControlsSwitchedOffWhileAKeyIsHeldLeaveNoThrust)
{
    game.KeyDown(GLFW_KEY_W);
    game.KeyDown(GLFW_KEY_E);
    game.StepFrames(3);
    // A reference, so the checks after the switch-off read the live values.
    const PhysicsAdvanced& physics = *ship->GetComponent<PhysicsAdvanced>();
    ASSERT_NE(physics.acceleration, Vec2f(0.0f, 0.0f));
    ship->GetComponent<PlayerShipController>()->controlsEnabled = false;
    game.StepFrames(2);
    EXPECT_EQ(physics.acceleration, Vec2f(0.0f, 0.0f)) << "W is still held";
    EXPECT_EQ(physics.rotationalAcceleration, 0.0f) << "E is still held";
    game.KeyUp(GLFW_KEY_W);
    game.KeyUp(GLFW_KEY_E);
}

TEST_F(Flight, ClicksAimTheTurretsOnlyInALiveFlight)
{
    Building& port = ship->GetComponent<Ship>()->buildings[{1, 0}];
    port.type = BuildingType::AttachmentPort;
    port.turret = std::make_unique<TurretInstance>();
    FindTurret(*port.turret, "Basic Turret");
    // The rest angle is not 0, so going back to it can be told from a plain reset.
    port.turret->rotation = port.turret->restRotation = 0.5f;
    launched = true;
    // The press is held over one frame so that it is seen, and the release gets two, so the next
    // click counts as a new press.
    const auto click = [&](int button)
    {
        game.MouseButton(button, true);
        game.StepFrames(1);
        game.MouseButton(button, false);
        game.StepFrames(2);
    };

    pauseRequested = true;
    game.StepFrames(1);
    click(GLFW_MOUSE_BUTTON_LEFT);
    EXPECT_FALSE(port.turret->followsCursor) << "a click on the pause menu is not an order to the turrets";
    pauseRequested = false;
    game.StepFrames(1);

    click(GLFW_MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(port.turret->followsCursor);
    port.turret->rotation = 2.0f;
    click(GLFW_MOUSE_BUTTON_RIGHT);
    EXPECT_FALSE(port.turret->followsCursor);
    EXPECT_FLOAT_EQ(port.turret->rotation, 0.5f) << "back to where it was mounted, not to 0";
    launched = false;
}

// A key bound to thrust flies the ship; the key it replaced does nothing any more, and the
// action's other key still works.
TEST_F(Flight, AReboundThrustKeyFliesAndTheKeyItReplacedDoesNot)
{
    ship->GetComponent<Transform>()->rotation = 0.0f;
    // Slot 0 is the one W holds by default; the Up arrow sits in another slot and so survives.
    InputSystem::Get().bindings.Set(Action::Thrust, 0, Binding::KeyOf(Key::I));
    EXPECT_NEAR(With({GLFW_KEY_I}).acceleration.y, 200.0f, 0.05f);
    EXPECT_EQ(With({GLFW_KEY_W}).acceleration, Vec2f(0.0f, 0.0f));
    EXPECT_NEAR(With({GLFW_KEY_UP}).acceleration.y, 200.0f, 0.05f);
    InputSystem::Get().bindings = Bindings::Defaults();
}

// A pad, as the input system reads it each frame: the left stick thrusts and turns as far as
// it is pushed, RT boosts, the right stick takes the turrets' aim to where it points; pulled
// out, it lets go of everything at once.
TEST_F(Flight, APadSteersAsFarAsItsStickIsPushedAndIsLetGoWhenPulledOut)
{
    Ship& hull = *ship->GetComponent<Ship>();
    Building& port = hull.buildings[{1, 0}];
    port.type = BuildingType::AttachmentPort;
    port.turret = std::make_unique<TurretInstance>();
    FindTurret(*port.turret, "Basic Turret");
    launched = true;
    ship->GetComponent<Transform>()->rotation = 0.0f;
    FakePad pad(game);
    pad.state.axes[1] = -0.6f; // half way up past the dead zone
    pad.state.axes[0] = 1.0f;  // right, all the way
    game.StepFrames(3);
    const PhysicsAdvanced& physics = *ship->GetComponent<PhysicsAdvanced>();
    EXPECT_NEAR(physics.acceleration.y, 100.0f, 0.05f) << "half the thrust for half the stick";
    EXPECT_NEAR(physics.rotationalAcceleration, 200.0f * 0.017453292f, 1e-4f);
    EXPECT_TRUE(InputSystem::Get().Frame().padInUse);

    hull.boostTimer = -15.5f;
    // In GLFW's gamepad layout axis 5 is the right trigger, which rests at -1 and reads 1 when
    // fully pulled.
    pad.state.axes[5] = 1.0f;
    game.StepFrames(2);
    EXPECT_GT(hull.boostTimer, 0.0f) << "RT boosts";

    // The left stick is centred and both triggers are at rest, so only the aim is left.
    pad.state.axes = {0.0f, 0.0f, -1.0f, 0.0f, -1.0f, -1.0f}; // the right stick to the left
    ship->GetComponent<PhysicsAdvanced>()->rotationalVelocity = 0.0f;
    game.StepFrames(2);
    EXPECT_TRUE(port.turret->followsCursor) << "the aiming stick takes the turrets along";
    // The turret points at a spot to the left of the screen's centre, where the ship is.
    const float turretTurn = port.turret->rotation + ship->GetComponent<Transform>()->rotation;
    // The turret's angle is relative to the hull, so the sum is its heading in the world. Left is
    // a quarter turn anticlockwise, with sine -1, and the sine ignores whole turns.
    EXPECT_NEAR(std::sin(turretTurn), -1.0f, 0.2f) << "rotation " << turretTurn;

    pad.state.axes[1] = -1.0f;
    game.StepFrames(2);
    // Without thrust at this point, the zero after unplugging would prove nothing.
    ASSERT_NE(physics.acceleration, Vec2f(0.0f, 0.0f));
    pad.state.connected = false;
    game.StepFrames(2);
    EXPECT_EQ(physics.acceleration, Vec2f(0.0f, 0.0f)) << "a pad pulled out thrusts no more";
    EXPECT_FALSE(InputSystem::Get().Frame().padInUse);
    launched = false;
}
