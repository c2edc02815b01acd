#pragma once

#include <string>

// "Press Space to Continue...", naming the control that continues now (the pad's while the
// pad is in use, the player's own key once rebound).
std::string ContinuePrompt();
