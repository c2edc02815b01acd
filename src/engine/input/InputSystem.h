#pragma once

#include "engine/ISystem.h"

// Keyboard and mouse state for the frame, and the cursor in world space.
class InputSystem : public ISystem
{
public:
    static InputSystem& Get();

private:
    InputSystem() = default;
};
