#pragma once

#include "engine/ISystem.h"

// The developer cheat window. No input opens it.
class CheatSystem : public ISystem
{
public:
    static CheatSystem& Get();

private:
    CheatSystem() = default;
};
