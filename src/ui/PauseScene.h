#pragma once

#include "engine/scene/IScene.h"

// Always active: the pause menu and its option pages, drawn after the game scenes.
class PauseScene : public IScene
{
};
