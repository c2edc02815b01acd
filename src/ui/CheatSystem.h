#pragma once

#include "engine/ISystem.h"

// The developer cheat window. No input opens it.
class CheatSystem : public ISystem
{
public:
    static CheatSystem& Get();

    // Whether the window titled "Cheat Window" has keyboard focus; game keys are ignored
    // while it has, so typing into it never flies the ship.
    bool WindowFocused() const { return windowFocused; }

private:
    CheatSystem() = default;

    bool windowFocused = false;
};
