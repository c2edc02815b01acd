#include "game/content/HazardField.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/JsonFields.h"
#include "engine/Trace.h"
#include "game/content/SpawningProperties.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretFiring.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr float ClearanceBeyondShip = 500.0f;
constexpr float ClearanceWithoutShip = 1000.0f;

constexpr auto HazardFieldFields =
    std::tuple{Field("projectileDensity", &HazardField::density), Field("speed", &HazardField::speed),
               Field("spawner", &HazardField::turret)};

// Index of the first component of that type, or the list's size.
std::size_t FirstIndexOf(const Entity& owner, std::size_t type)
{
    for (std::size_t i = 0; i < owner.components.size(); ++i)
        if (owner.components[i].index() == type)
            return i;
    return owner.components.size();
}

bool HasProjectiles(const TurretInstance& turret)
{
    return turret.definition != nullptr && !turret.definition->projectiles.empty();
}

void ReportNoProjectiles(const HazardField::Kind& kind)
{
    TraceFormat("[ERROR] No projectiles found in {} component", kind.componentName);
}

// Nothing that was streaming in before the run starts may sit on the player's ship.
void ClearStartArea()
{
    const Entity* player = EntityManager::Get().GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    // A ship with a bounding radius of 300 clears a circle of 800. The circle is centred on the
    // world origin, not on the ship's current position.
    const float radius = ship != nullptr ? ship->boundingRadius + ClearanceBeyondShip : ClearanceWithoutShip;
    // This goes over all live projectiles, not just this field's, and only marks them, so the list
    // does not change during the walk.
    for (const auto& projectile : ProjectileManager::Get().Projectiles())
        if (const Transform* transform = projectile->GetComponent<Transform>())
            if (transform->position.LengthSquared() < radius * radius)
                projectile->isDestroyed = true;
}
}

float FieldRadius()
{
    return endPointDistance + 5000.0f;
}

void HazardField::ConfigureField(const Kind& kind, const Transform* prewarmFrom)
{
    if (speed == 0.0f)
    {
        TraceFormat("[ERROR] Speed is 0 in {} component", kind.componentName);
        return;
    }
    // The definition is shared: whatever is set here holds for every user of the turret.
    if (!HasProjectiles(turret))
    {
        ReportNoProjectiles(kind);
        return;
    }
    TurretDefinition& definition = *turret.definition;
    definition.horizontalSpread = FieldRadius();
    const EntityManager::Archetype* archetype = EntityManager::Get().FindArchetype(definition.projectiles.front().name);
    Projectile* projectile = archetype != nullptr ? archetype->prototype->GetComponent<Projectile>() : nullptr;
    if (projectile == nullptr)
    {
        TraceFormat("[ERROR] {} archetype not found in {} component", kind.hazardName, kind.componentName);
        return;
    }
    const float spread = definition.horizontalSpread;
    projectile->speed = speed;
    const float lifeTime = 2.0f * spread / speed;
    projectile->lifeTime = lifeTime;
    definition.cooldownTimer = density * density * lifeTime / (spread * spread * 4.0f);
    // A field holds lifeTime / cooldown objects at a time. A damaged density (2 instead of
    // 2,000) would ask for a hundred million, and the prewarm would make them all at once.
    const float fewestSeconds = lifeTime / static_cast<float>(MaxFieldObjects);
    if (!(definition.cooldownTimer >= fewestSeconds))
    {
        TraceFormat("[Error] The density {} of the {} component would fill its field with more than {} objects; it "
                    "holds {}",
                    density, kind.componentName, MaxFieldObjects, MaxFieldObjects);
        definition.cooldownTimer = fewestSeconds;
    }

    if (prewarmFrom == nullptr)
        return;
    SimulateShoot(turret, *prewarmFrom, lifeTime, 1.0f, 1.0f);
    ClearStartArea();
}

void HazardField::LoadField(Entity& owner, const Kind& kind)
{
    const std::size_t field = FirstIndexOf(owner, kind.componentIndex);
    const std::size_t properties = FirstIndexOf(owner, ComponentIndex<SpawningProperties>);
    // A wrong component order is only reported; loading goes on.
    if (field < properties && properties < owner.components.size())
        TraceFormat("[ERROR] {} component must be below SpawningProperties component in the JSON file",
                    kind.componentName);
    SpawningProperties* placement = owner.GetComponent<SpawningProperties>();
    if (placement == nullptr)
    {
        TraceFormat("[ERROR] Spawning Properties component not found in entity with {} component", kind.componentName);
        return;
    }
    // Equal limits leave SpawningProperties::Init no range to draw from, so the field lands at
    // exactly this distance. A spread of Pi to either side allows every direction.
    placement->minimumDistanceFromPlayer = placement->maximumDistanceFromPlayer = FieldRadius();
    placement->spawnSpread = Pi;
    if (placement->placed)
        ConfigureField(kind, nullptr);
}

void HazardField::InitField(Entity& owner, const Kind& kind)
{
    EntityManager& entities = EntityManager::Get();
    // The newest field's sky replaces the older one's, as the field itself does: left behind,
    // every field of a long flight would add two full-screen layers to each frame.
    for (Entity* older : entities.FindEntities(kind.background))
        older->isDestroyed = true;
    // Made after the loop above, which would otherwise mark the new backdrop along with the old
    // ones.
    entities.MakeEntity(kind.background, "");
    if (!HasProjectiles(turret))
    {
        ReportNoProjectiles(kind);
        return;
    }
    // One field of each kind at a time: the newest replaces the others.
    entities.ForEachEntity(
        [&](Entity& other)
        {
            // The owner is in the list as well and must be skipped, or the new field would remove
            // itself.
            if (&other != &owner && FirstIndexOf(other, kind.componentIndex) < other.components.size())
                other.isDestroyed = true;
        });
    Transform* transform = owner.GetComponent<Transform>();
    // Called directly because the rotation and the prewarm below need the final position. It sets
    // placed, so a further Init call leaves the field where it is.
    if (SpawningProperties* placement = owner.GetComponent<SpawningProperties>())
        placement->Init(owner);
    if (transform == nullptr)
        return;
    // With x passed first, the angle is measured from the y axis. A field at (100, 0) gets Pi / 2,
    // and the added half turn makes it face back to the origin.
    transform->rotation = std::atan2(transform->position.x, transform->position.y) + Pi;
    ConfigureField(kind, transform);
}

void HazardField::UpdateField(Entity& owner, float dt)
{
    if (const Transform* transform = owner.GetComponent<Transform>())
        TurretUpdate(turret, *transform, dt, nullptr, 1.0f, 1.0f);
}

QUILLANE_JSON_FROM_FIELDS(HazardField, HazardFieldFields)
