#pragma once

#include "engine/scene/IScene.h"

// Developer tool for turret definitions; it has no content in the shipped game.
class TurretEditorScene : public IScene
{
};
