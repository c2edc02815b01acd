#pragma once

#include "engine/scene/IScene.h"

// Always active and does nothing: it holds the last place in the scene list, after the
// pause menu.
class TransitionScene : public IScene
{
};
