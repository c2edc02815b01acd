#pragma once

#include "engine/GameFlow.h"
#include "engine/scene/IScene.h"

// Developer tool for ship archetypes; it has no content in the shipped game.
class ShipEditorScene : public IScene
{
public:
    void Init() override { shipEditorActive = true; }
    void Exit() override { shipEditorActive = false; }
};
