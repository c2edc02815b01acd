#pragma once

#include "ecs/Component.h"
#include "game/content/HazardField.h"

// Streams mines across the play area; an asteroid field's twin.
class MineField : public ComponentBase<MineField>, public HazardField
{
public:
    static const Kind FieldKind;

    void Load(Entity& owner) override { LoadField(owner, FieldKind); }
    void Init(Entity& owner) override { InitField(owner, FieldKind); }
    void Update(Entity& owner, float dt) override { UpdateField(owner, dt); }
};
