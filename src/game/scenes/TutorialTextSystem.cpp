#include "game/scenes/TutorialTextSystem.h"

TutorialTextSystem& TutorialTextSystem::Get()
{
    static TutorialTextSystem instance;
    return instance;
}
