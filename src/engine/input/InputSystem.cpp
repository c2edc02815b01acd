#include "engine/input/InputSystem.h"

InputSystem& InputSystem::Get()
{
    static InputSystem instance;
    return instance;
}
