/*
 * Draws the ship's turrets, then, in an active station scene, a hopping arrow over each attachment
 * port without a turret. Each port keeps its own phase in its tile, so drawing also advances the
 * animation.
 */
#include "game/ships/ShipPorts.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/scene/SceneSystem.h"
#include "game/scenes/StationScene.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipTurrets.h"
#include "graphics/DrawMesh.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* PortMarkerPath = "Assets/Graphics/Particle/DoubleArrow.png";
constexpr float PortMarkerSize = 50.0f;
constexpr float MarkerPeriod = 1.25f; // seconds per hop

bool InStation()
{
    const StationScene* station = SceneSystem::Get().GetScene<StationScene>();
    return station != nullptr && station->active;
}
}

void DrawPorts(Entity& owner, Ship& ship)
{
    // Comes before the early return because turrets are drawn outside the station too.
    DrawShipTurrets(owner, ship);
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr || !InStation())
        return;
    const Texture* marker = GetTexture(PortMarkerPath, 1, 1, true);
    for (auto& [cell, tile] : ship.buildings)
    {
        if (tile.type != BuildingType::AttachmentPort || tile.turret != nullptr)
            continue;
        // The phase runs from 0 up to 1 and wraps: a frame of 0.025 s adds 0.02, so a hop takes 50
        // such frames.
        tile.markerPhase = std::fmod(deltaTime / MarkerPeriod + tile.markerPhase, 1.0f);
        // Half a sine wave per phase: the arrow sits 10 above the port's centre at phase 0, 20 at
        // 0.5, and is back near 10 as the phase wraps.
        const float hop = std::fabs(std::sin(std::min(tile.markerPhase, 1.0f) * 3.1415f)) * 10.0f + 10.0f;
        const Vec2f centre = LocalToWorld({static_cast<float>(cell.x), static_cast<float>(cell.y)}, *transform);
        // The hop is added in world space, after the port's position is turned with the ship, so
        // it goes along the world's y axis whatever the hull's heading.
        DrawMesh(shaders.texture, centre + Vec2f(0.0f, hop), {PortMarkerSize, PortMarkerSize}, 0.0f, GetSpriteQuad(),
                 marker, 0, 1, 1);
    }
}
