#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// Speed lines ahead of a boosting player ship: steers its entity's particle emitter to the
// edge of the view in the direction of flight.
class Wind : public ComponentBase<Wind>
{
public:
    Vec2f aheadPoint;
    Vec2f sidePointA;
    Vec2f sidePointB;
    float baseSpawnRate = 0.0f; // the emitter's own values, before scaling
    float baseSizeBegin = 0.0f;

    void Init(Entity& owner) override;
    // Emits from a random point of the view's leading edge while the player boosts and
    // moves, and stays quiet otherwise.
    void Update(Entity& owner, float dt) override;
    // Markers at the three points, off screen: a developer's aid.
    void Draw(Entity& owner) override;
};

// Nothing of it is kept in files: written as {}, and what is read is ignored.
void to_json(Json& j, const Wind& wind);
void from_json(const Json& j, Wind& wind);
