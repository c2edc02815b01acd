#pragma once

#include "engine/input/InputFrame.h"

// Gamepads through the window library's gamepad API: its built-in mapping database plus
// the player's own "gamecontrollerdb.txt" in the save folder, when there is one; the input
// system polls the first pad in the standard layout every frame, and the UI library's
// gamepad navigation drives the menus.
void StartGamepads();

// The first connected pad that has a standard mapping, as it is now.
PadState ReadFirstGamepad();
