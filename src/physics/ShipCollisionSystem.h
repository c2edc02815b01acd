#pragma once

#include "engine/ISystem.h"

#include <vector>

class Entity;
class Ship;
class Transform;
class PhysicsAdvanced;

// Pushes the player's ship and the ships it touches apart: a perfectly inelastic bump
// plus a small shove along the line of their centres of mass. Ships that are not the
// player's pass through each other.
class ShipCollisionSystem : public ISystem
{
public:
    static ShipCollisionSystem& Get();

    void Update(float dt) override;

    // Whether any edge tile of one ship overlaps any edge tile of the other.
    static bool HullsTouch(const Ship& a, const Transform& ta, const Ship& b, const Transform& tb);
    // The bump: common momentum velocity, then 10 units/s apart along the centres.
    static void Respond(Ship& a, PhysicsAdvanced& pa, Ship& b, PhysicsAdvanced& pb);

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
