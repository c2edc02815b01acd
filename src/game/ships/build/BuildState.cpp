/*
 * Switching tools drops the selection and any drag but keeps the clipboard.
 */
#include "game/ships/build/BuildState.h"

BuildState buildState;

void BuildState::SelectTool(const std::string& tool)
{
    currentTool = tool;
    EndEdits();
}

void BuildState::EndEdits()
{
    selection.clear();
    selecting = false;
    moving = false;
}
