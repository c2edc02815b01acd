#pragma once

#include "engine/Vec2.h"

class Entity;
class PhysicsAdvanced;
class Ship;
class Transform;

// What a behaviour steers with and steers by, gathered once per step. Null members mean the
// owner lacks that part; player is null while there is no player ship.
struct ShipAIView
{
    Ship* ship = nullptr;
    Transform* transform = nullptr;
    PhysicsAdvanced* physics = nullptr;
    const Entity* player = nullptr;
    const Transform* playerTransform = nullptr;

    // The owner's ship, transform and physics are all there.
    bool CanSteer() const { return ship != nullptr && transform != nullptr && physics != nullptr; }
    // As CanSteer, and the player is there to steer by.
    bool CanChase() const { return CanSteer() && playerTransform != nullptr; }
    Vec2f ToPlayer() const;
};

// The owner's parts and its controller's target.
ShipAIView ViewOf(Entity& owner);

// Thrust toward a world direction at factor × full thrust, and turn to face it at factor ×
// full turning power: the same operations as the player's flight.
void ThrustAndTurn(Entity& owner, const ShipAIView& view, Vec2f thrustDirection, float thrustFactor,
                   Vec2f faceDirection, float turnFactor, float dt);

// Gun platforms: every turret of the ship points at the player while the player is within
// radius and shoots, and rests disabled otherwise. The angle is the turret's own rotation,
// which is right for ships held at rotation 0.
void AimTurretsAtPlayer(const ShipAIView& view, float radius, bool mayShoot);

// Holds the ship where it is: no drift and no spin.
void HoldStill(const ShipAIView& view);

// Swaps the ship's hull sheet for another of the usual 17 × 8 frames.
void UseSpriteSheet(Ship& ship, const char* path);
