#pragma once

#include "engine/input/InputSystem.h"
#include "support/GameHarness.h"

#include <cstddef>

// A gamepad the input system reads in place of the window library's (the machines that run
// the tests have none): a test sets its buttons and axes, and the game sees them from the
// next frame on, through the same reading, bindings and navigation a real pad goes through.
class FakePad
{
public:
    explicit FakePad(GameHarness& game) : game(game)
    {
        state.connected = true;
        InputSystem::Get().readPad = [this] { return state; };
    }
    ~FakePad() { InputSystem::Get().readPad = nullptr; }
    FakePad(const FakePad&) = delete;
    FakePad& operator=(const FakePad&) = delete;

    // A button pressed for two frames and let go for two.
    void Tap(std::size_t button)
    {
        state.down[button] = true;
        game.StepFrames(2);
        state.down[button] = false;
        game.StepFrames(2);
    }
    // A trigger pulled all the way for two frames and let go for two.
    void Pull(std::size_t trigger)
    {
        state.axes[trigger] = 1.0f;
        game.StepFrames(2);
        state.axes[trigger] = -1.0f;
        game.StepFrames(2);
    }

    PadState state;

private:
    GameHarness& game;
};
