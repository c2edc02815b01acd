#pragma once

#include "engine/ISystem.h"

#include <vector>

class Entity;
class Ship;
class Transform;
class PhysicsAdvanced;

// Pushes the player's ship and the ships it touches apart: a bump that leaves them the
// common momentum velocity and gives back `bounce` of their closing speed along the line
// of their centres of mass, plus a small shove along it. Ships that are not the player's
// pass through each other.
class ShipCollisionSystem : public ISystem
{
public:
    static ShipCollisionSystem& Get();

    void Update(float dt) override;

    // Whether any edge tile of one ship overlaps any edge tile of the other.
    static bool HullsTouch(const Ship& a, const Transform& ta, const Ship& b, const Transform& tb);
    // The bump: common momentum velocity, then the bounce share of the closing speed and 10
    // units/s apart along the centres. A bounce of 0 is a perfectly inelastic bump.
    static void Respond(Ship& a, PhysicsAdvanced& pa, Ship& b, PhysicsAdvanced& pb, float bounce = 0.0f);

    // 0 (inelastic) to 1 (elastic along the centres); the game sets it from its balancing.
    float bounce = 0.0f;

private:
    ShipCollisionSystem() = default;

    struct Body
    {
        Entity* entity;
        Ship* ship;
        Transform* transform;
        PhysicsAdvanced* physics;
        bool player;
    };
    std::vector<Body> bodies; // reused every frame
};
