#pragma once

#include "engine/ISystem.h"

// The developer cheat window. No input opens it; while it has keyboard focus the game's
// keys stand still (the input record's devWindowFocused).
class CheatSystem : public ISystem
{
public:
    static CheatSystem& Get();

private:
    CheatSystem() = default;
};
