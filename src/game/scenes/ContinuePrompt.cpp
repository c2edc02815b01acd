/*
 * Builds the text on each call, so it follows the current control.
 */
#include "game/scenes/ContinuePrompt.h"

#include "engine/input/InputSystem.h"

std::string ContinuePrompt()
{
    return "Press " + InputSystem::Get().HintName(Action::Continue) + " to Continue...";
}
