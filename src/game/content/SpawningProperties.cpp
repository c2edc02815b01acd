/*
 * Places an entity once at a random distance and angle from the player's ship. Init aims from the
 * player toward the EndPoint entity, turns that direction by a random angle within spawnSpread,
 * then goes a random distance between the two limits. The placed flag, set here or by other code
 * such as Spawner, keeps a position that is already settled.
 */
#include "game/content/SpawningProperties.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/JsonFields.h"
#include "engine/Random.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/PlayerShipController.h"

#include <cmath>

namespace
{
const std::string EndPointName = "EndPoint";

constexpr auto SpawningPropertiesFields =
    std::tuple{Field("minimumDistanceFromPlayer", &SpawningProperties::minimumDistanceFromPlayer),
               Field("maximumDistanceFromPlayer", &SpawningProperties::maximumDistanceFromPlayer),
               Angle("spawnSpread", &SpawningProperties::spawnSpread)};
}

QUILLANE_JSON_FROM_FIELDS(SpawningProperties, SpawningPropertiesFields)

void SpawningProperties::Init(Entity& owner)
{
    if (placed)
        return;
    // Set before the checks below, so an entity that finds no player is not placed by a later call
    // either.
    placed = true;
    if (owner.GetComponent<PlayerShipController>() != nullptr)
        return;
    const Entity* player = EntityManager::Get().GetPlayerShip();
    if (player == nullptr)
        return;
    const Transform* playerTransform = player->GetComponent<Transform>();
    Transform* transform = owner.GetComponent<Transform>();
    if (playerTransform == nullptr || transform == nullptr)
        return;
    const Vec2f from = playerTransform->position;
    if (owner.name == EndPointName)
        minimumDistanceFromPlayer = maximumDistanceFromPlayer = endPointDistance;

    Vec2f direction{1.0f, 0.0f};
    if (const Entity* endPoint = EntityManager::Get().FindEntity(EndPointName))
        if (const Transform* end = endPoint->GetComponent<Transform>())
        {
            const Vec2f toEnd = end->position - from;
            const float length = toEnd.Length();
            // An end point on top of the player gives no direction; keep the default one.
            if (length > 0.0f)
                direction = toEnd / length;
        }

    const float spread = spawnSpread;
    if (spread != 0.0f && std::fabs(std::fmod(spread, TwoPi)) > 1e-8f)
    {
        // The spread counts to both sides: draws of 0, 0.5 and 1 give spread, 0 and -spread, so a
        // spread of Pi covers every direction.
        const float a = spread - RandomFloat(0.0f, 1.0f) * 2.0f * spread;
        const float c = std::cos(a);
        const float s = std::sin(a);
        direction = {c * direction.x - s * direction.y, s * direction.x + c * direction.y};
    }
    // Limits of 1000 and 3000 with a draw of 0.25 give 1500; equal limits give that exact distance
    // whatever the draw.
    const float distance =
        RandomFloat(0.0f, 1.0f) * (maximumDistanceFromPlayer - minimumDistanceFromPlayer) + minimumDistanceFromPlayer;
    transform->position = from + direction * distance;
}
