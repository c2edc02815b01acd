/*
 * Converts points between the world and a ship's grid, and finds the tile under the cursor by
 * sending the cursor's world position through the same conversion.
 */
#include "game/ships/ShipGrid.h"

#include "ecs/Entity.h"
#include "engine/input/InputSystem.h"
#include "game/ships/Ship.h"
#include "graphics/ScreenSpace.h"
#include "physics/Rotation.h"

Transform TransformOf(const Entity& ship)
{
    const Transform* transform = ship.GetComponent<Transform>();
    return transform != nullptr ? *transform : Transform{};
}

namespace
{

// c + 0.5 truncated, one lower when negative: the nearest cell, halves going up on the
// positive side.
int ToCell(float c)
{
    // The cast drops the fraction toward zero, hence the extra step down: 1.4 gives 1.9 and cell
    // 1, while -0.6 gives -0.1, then -1.1 and cell -1 instead of 0.
    float t = c + 0.5f;
    if (t < 0.0f)
        t -= 1.0f;
    return static_cast<int>(t);
}
}

Vec2i WorldToTile(const Entity& ship, Vec2f world)
{
    const Vec2f local = WorldToLocal(world, TransformOf(ship));
    return {ToCell(local.x), ToCell(local.y)};
}

Vec2f TileToWorld(const Entity& ship, Vec2i tile)
{
    return LocalToWorld({static_cast<float>(tile.x), static_cast<float>(tile.y)}, TransformOf(ship));
}

Building* TileUnderCursor(Entity& ship)
{
    Ship* hull = ship.GetComponent<Ship>();
    if (hull == nullptr)
        return nullptr;
    const auto it = hull->buildings.find(WorldToTile(ship, ScreenToWorld()));
    // Points into the ship's own map, so it dangles once that tile is erased.
    return it != hull->buildings.end() ? &it->second : nullptr;
}
