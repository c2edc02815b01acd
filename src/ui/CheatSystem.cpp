/*
 * Hands out one shared instance, created at the first request.
 */
#include "ui/CheatSystem.h"

CheatSystem& CheatSystem::Get()
{
    static CheatSystem instance;
    return instance;
}
