/*
 * Steers an enemy ship around the player while it keeps turning to face the player. The distance
 * picks how far the thrust is angled away from the player, and the side comes from goRight or,
 * once the ship has swung too far, from the swing itself. goRight carries the side from one update
 * to the next and is saved with the distances and factors.
 */
#include "game/ships/ai/CirclingShipAI.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/ShipAISteering.h"
#include "physics/Transform.h"

#include <cmath>
#include <string>

// One table serves both WriteJson and ReadJson, so a field added here is saved and loaded alike.
// The strings are the keys in the files.
constexpr auto CirclingShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("goRight", &CirclingShipAI::goRight),
                                                Field("activationDistance", &CirclingShipAI::activationDistance),
                                                Field("circlingDistance", &CirclingShipAI::circlingDistance),
                                                Field("backUpDistance", &CirclingShipAI::backUpDistance),
                                                Field("accelerationFactor", &CirclingShipAI::accelerationFactor),
                                                Field("rotationFactor", &CirclingShipAI::rotationFactor),
                                                Field("bounceRange", &CirclingShipAI::bounceRange)});

void CirclingShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, CirclingShipAIFields);
}

void CirclingShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, CirclingShipAIFields);
}

namespace
{
const std::string EndPointName = "EndPoint";

// Looked up by name on each call, so no pointer is kept to an entity that may go away.
const Transform* EndPointTransform()
{
    const Entity* endPoint = EntityManager::Get().FindEntity(EndPointName);
    return endPoint != nullptr ? endPoint->GetComponent<Transform>() : nullptr;
}
}

bool CirclingShipAI::WantsToRun(Entity& owner)
{
    const ShipAIView view = ViewOf(owner);
    if (view.transform == nullptr || view.playerTransform == nullptr)
        return false;
    // Squares are compared to spare the root; a player at exactly the activation distance still
    // counts as within it.
    return view.ToPlayer().LengthSquared() <= activationDistance * activationDistance;
}

void CirclingShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    const Transform* end = EndPointTransform();
    // Without an end point there is no line to swing across, so the ship neither turns nor thrusts
    // in this update.
    if (!view.CanChase() || end == nullptr)
        return;
    const Vec2f d = view.ToPlayer();
    view.ship->TurnToward(owner, d, rotationFactor, dt);

    const float distance = d.Length();
    // With the default distances, 800 gives 135 degrees (backing off), 1200 gives 90 (sideways)
    // and 2000 gives 45 (closing in).
    float angle = (distance <= backUpDistance     ? 135.0f
                   : distance <= circlingDistance ? 90.0f
                                                  : 45.0f) *
                  DegreesToRadians;
    const Vec2f p = view.playerTransform->position;
    // How far the ship has swung off the line from the end point to the player; not wrapped.
    const float swing = std::atan2(d.x, d.y) - std::atan2(p.x - end->position.x, p.y - end->position.y);
    // Beyond the range the sign of the swing picks the side, so the thrust leads back towards the
    // line: at the default range of about 0.785, a swing of -1.0 negates the angle and 1.0 keeps
    // it.
    if (swing < -bounceRange || swing > bounceRange)
    {
        goRight = !goRight;
        if (swing < 0.0f)
            angle = -angle;
    }
    else if (!goRight)
        angle = -angle;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // This turns d by the angle, +y towards +x: d = (0, 1) with 90 degrees gives a thrust along
    // (1, 0).
    view.ship->ApplyThrust(owner, {c * d.x + s * d.y, c * d.y - s * d.x}, accelerationFactor, false);
}
