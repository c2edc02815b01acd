/*
 * Checks how turrets switch between following the cursor and resting, by handing AimTurrets
 * hand-built input frames instead of running a game. A small ship with one turret is the target,
 * and the turret's state after the call is the result. The global flag launched decides whether
 * mouse clicks count, so the tests set it themselves and put it back to false for whatever runs
 * next.
 */
#include "game/ships/turrets/TurretAiming.h"

#include "engine/GameFlow.h"
#include "engine/input/Bindings.h"
#include "game/RunState.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretInstance.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A ship with one turret on a port, resting at a known angle.
struct ArmedShip
{
    ArmedShip()
    {
        definition.name = "Test Gun";
        Building& port = ship.buildings[{1, 0}];
        port.type = BuildingType::AttachmentPort;
        port.turret = std::make_unique<TurretInstance>();
        // The turret points into this same object, so an ArmedShip has to stay where it was built:
        // after a move the turret would still refer to the old definition.
        port.turret->definition = &definition;
        port.turret->rotation = port.turret->restRotation = 0.5f;
    }
    TurretInstance& Turret() { return *ship.buildings.at({1, 0}).turret; }

    // Declared before the ship, so it outlives the turret that points at it.
    TurretDefinition definition;
    Ship ship;
};

InputFrame Click(MouseButton button)
{
    InputFrame frame;
    frame.mouseDown[static_cast<int>(button)] = true;
    frame.mouseClicked[static_cast<int>(button)] = true;
    return frame;
}
}

TEST(TurretAiming, AClickOnTheUiIsTheUisAndNotAnOrder)
{
    launched = true;
    struct Case
    {
        const char* what;
        bool uiWantsMouse;
        bool pointerOverUi;
        bool follows;
    };
    for (const Case c :
         {Case{"a click in open space", false, false, true}, Case{"a click the UI takes", true, false, false},
          Case{"a click over a window", false, true, false}})
    {
        // A new ship for each case, since following switched on by one click would carry over into
        // the next.
        ArmedShip armed;
        InputFrame frame = Click(MouseButton::Left);
        frame.uiWantsMouse = c.uiWantsMouse;
        frame.pointerOverUi = c.pointerOverUi;
        AimTurrets(armed.ship, frame);
        EXPECT_EQ(armed.Turret().followsCursor, c.follows) << c.what;
    }
    launched = false;
}

TEST(TurretAiming, KeysAndClicksToggleFollowingAndRightClickRestsAtTheMount)
{
    ArmedShip armed;
    InputFrame f;
    f.Hold(Key::F, true);
    Bindings::Defaults().Resolve(f);
    AimTurrets(armed.ship, f);
    EXPECT_TRUE(armed.Turret().followsCursor) << "F works before launch too";

    AimTurrets(armed.ship, Click(MouseButton::Right));
    EXPECT_TRUE(armed.Turret().followsCursor) << "clicks only count in a launched flight";

    launched = true;
    // Turned away from 0.5 so that the right click has to bring the rest angle back.
    armed.Turret().rotation = 2.0f;
    AimTurrets(armed.ship, Click(MouseButton::Right));
    EXPECT_FALSE(armed.Turret().followsCursor);
    EXPECT_FLOAT_EQ(armed.Turret().rotation, 0.5f);

    InputFrame group;
    group.Hold(Key::Num1, true);
    Bindings::Defaults().Resolve(group);
    AimTurrets(armed.ship, group);
    EXPECT_TRUE(armed.Turret().followsCursor) << "1 toggles the first kind of turret";
    launched = false;
}
