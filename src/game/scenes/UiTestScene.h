#pragma once

#include "engine/scene/IScene.h"

// Developer playground for UI elements; it has no content in the shipped game.
class UiTestScene : public IScene
{
};
