#include "game/ships/build/BuildState.h"

BuildState buildState;

void BuildState::SelectTool(const std::string& tool)
{
    currentTool = tool;
    selection.clear();
    selecting = false;
    moving = false;
}
