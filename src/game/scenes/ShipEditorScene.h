#pragma once

#include "engine/scene/IScene.h"

// Developer tool for ship archetypes; it has no content in the shipped game.
class ShipEditorScene : public IScene
{
};
