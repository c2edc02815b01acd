#pragma once

#include "engine/ISystem.h"

// Spawns event groups and enemy ship groups over a run.
class EventSystem : public ISystem
{
public:
    static EventSystem& Get();

private:
    EventSystem() = default;
};
