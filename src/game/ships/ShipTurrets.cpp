/*
 * Places a ship's mounted turrets in the world, aims and updates them, and draws them. Updating
 * and drawing both get a turret's placement from TurretTransform, so the two agree for the same
 * ship transform. The aim is kept in the turret as an angle relative to the ship:
 * UpdateShipTurrets writes it and DrawShipTurrets adds it to the placement.
 */
#include "game/ships/ShipTurrets.h"

#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "engine/input/InputSystem.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretFiring.h"
#include "graphics/DrawMesh.h"
#include "graphics/ScreenSpace.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/WindowState.h"
#include "physics/Rotation.h"

#include <cmath>

Transform TurretTransform(const Transform& ship, Vec2i cell, const TurretDefinition& definition)
{
    const Transform& offset = definition.offsetTransform;
    Transform turret;
    // The offset is added to the cell before the conversion, so it counts in tiles: cell (2, 0)
    // with offset (0.25, 0) is converted as the point (2.25, 0).
    turret.position = LocalToWorld(
        {static_cast<float>(cell.x) + offset.position.x, static_cast<float>(cell.y) + offset.position.y}, ship);
    turret.size = {ship.size.x * offset.size.x, ship.size.y * offset.size.y};
    turret.rotation = ship.rotation + offset.rotation;
    return turret;
}

void UpdateShipTurrets(Entity& owner, Ship& ship, float dt)
{
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    Entity* shooter = owner.GetComponent<PlayerShipController>() != nullptr ? &owner : nullptr;
    const float fireRate = ship.augments.Value(AugmentType::TurretFireRateMultiplier);
    const float damage = ship.augments.Value(AugmentType::ProjectileDamageMultiplier);
    const float speed = ship.augments.Value(AugmentType::ProjectileSpeedMultiplier);
    // The cursor is read at the first turret that follows it and then reused, so all turrets of
    // one call aim at the same point.
    bool cursorRead = false;
    Vec2f cursor;
    for (auto& [cell, tile] : ship.buildings)
    {
        if (tile.turret == nullptr || tile.turret->definition == nullptr)
            continue;
        TurretInstance& turret = *tile.turret;
        const Transform at = TurretTransform(*transform, cell, *turret.definition);
        if (turret.followsCursor)
        {
            if (!cursorRead)
            {
                // The pad aims with its stick, the mouse with the pointer.
                const InputFrame& input = InputSystem::Get().Frame();
                cursor = input.padInUse ? PointToWorld(input.padAimCursor) : ScreenToWorld();
                cursorRead = true;
            }
            // Turret minus cursor points backwards, and Pi turns it round. Angles run from +y
            // towards +x: a cursor straight to the right gives atan2(-10, 0) + Pi = Pi / 2. Taking
            // off the ship's rotation makes the aim relative to the hull.
            turret.rotation = std::atan2(at.position.x - cursor.x, at.position.y - cursor.y) + Pi - transform->rotation;
        }
        // The fire rate stretches time instead of changing the turret: at a multiplier of 2, a
        // step of 0.01 is passed on as 0.02.
        TurretUpdate(turret, at, dt * fireRate, shooter, damage, speed);
    }
}

void DrawShipTurrets(Entity& owner, Ship& ship)
{
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    for (const auto& [cell, tile] : ship.buildings)
    {
        // Drawing is stricter than updating: a turret without a sprite, or on another kind of
        // tile, is still updated but not drawn.
        if (tile.type != BuildingType::AttachmentPort || tile.turret == nullptr || tile.turret->definition == nullptr ||
            !tile.turret->definition->renderer.has_value())
            continue;
        const TurretDefinition& definition = *tile.turret->definition;
        const Sprite& renderer = *definition.renderer;
        const Transform at = TurretTransform(*transform, cell, definition);
        const Texture* texture = renderer.texture;
        DrawMesh(shaders.texture, at.position, at.size, at.rotation + tile.turret->rotation, renderer.mesh, texture,
                 renderer.frameIndex, texture != nullptr ? texture->rows : 1, texture != nullptr ? texture->cols : 1);
    }
}
