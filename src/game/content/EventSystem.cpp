#include "game/content/EventSystem.h"

EventSystem& EventSystem::Get()
{
    static EventSystem instance;
    return instance;
}
