/*
 * Turns a shot entity into the flat records that the collision passes work on. The records point
 * into the entity's components, so they hold only while the entity lives and its component list is
 * not changed.
 */
#include "game/ships/turrets/ProjectileColliders.h"

#include "ecs/Entity.h"
#include "game/ships/turrets/Projectile.h"
#include "physics/CircleCollider.h"

void AddColliderInfos(Entity& projectile, std::vector<ProjectileColliderInfo>& records)
{
    Projectile* shot = projectile.GetComponent<Projectile>();
    const Transform* transform = projectile.GetComponent<Transform>();
    const Vec2f position = transform != nullptr ? transform->position : Vec2f{};
    for (ComponentVariant& component : projectile.components)
    {
        if (component.index() != ComponentIndex<CircleCollider>)
            continue;
        ProjectileColliderInfo record;
        record.entity = &projectile;
        record.collider = &ComponentAt<ComponentIndex<CircleCollider>>(component);
        record.projectile = shot;
        if (shot != nullptr)
        {
            // Points at the live value, so damage subtracted through one collider's record is seen
            // by the shot's other records.
            record.damage = &shot->damage;
            record.ownerOf = &shot->owner;
            record.owner = shot->owner;
        }
        record.transform = transform;
        // Equal positions give a new record no path swept yet.
        record.current = record.previous = position;
        records.push_back(record);
    }
}
