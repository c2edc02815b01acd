/*
 * Turns a ship's tiles into sprite records and draws them with one instanced call. DrawHull has
 * BuildHullInstances fill the record list, which in turn has ComputeOutline refresh the ship's
 * outline map, then uploads the list and draws it. The list and the GPU buffer are statics shared
 * by all ships, so each hull is built, uploaded and drawn before the next one starts. Record order
 * is paint order: what must lie on top is appended later.
 */
#include "game/ships/HullRenderer.h"

#include "ecs/Entity.h"
#include "game/ships/BuildingType.h"
#include "game/ships/OutlineFrameTable.h"
#include "game/ships/Ship.h"
#include "game/ships/ShowColliders.h"
#include "graphics/GL.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/SpriteInstance.h"
#include "graphics/Texture.h"
#include "physics/Rotation.h"

#include <memory>
#include <vector>

namespace
{
// Added to a kind's body frame to reach its glow: a kind in column 2 has body 68 + 2 = 70 and glow
// 87.
constexpr std::int32_t GlowRowOffset = 17;
constexpr std::int32_t EdgeMarkerFrame = 67;
constexpr float GlowScale = 2.25f;

bool Glows(BuildingType type)
{
    return type == BuildingType::GeneratorTile || type == BuildingType::CargoTile || type == BuildingType::ControlRoom;
}

// Shared by every ship and kept warm: the records are rebuilt each draw without
// allocating once the largest hull has been seen.
std::vector<SpriteInstance>& Instances()
{
    static std::vector<SpriteInstance> instances;
    return instances;
}

InstanceBuffer& HullBuffer()
{
    // Created on the first call, so GetSpriteQuad must be able to supply the quad by then.
    static InstanceBuffer buffer(*GetSpriteQuad(), sizeof(SpriteInstance), DescribeSpriteInstanceAttributes);
    return buffer;
}
}

std::int32_t OutlineMask(Vec2i cell, const TileSet& cells)
{
    std::int32_t mask = 0;
    // With set cells below (i = 1) and to the left (i = 7) the mask is 2 + 128 = 130. Eight bits
    // keep it within 0 to 255, the range of OutlineFrameTable.
    for (int i = 0; i < 8; ++i)
        if (cells.contains(cell + OutlineNeighbours[i]))
            mask |= 1 << i;
    return mask;
}

namespace
{
// The pieces around one group of tiles, against that group's edge tiles alone.
void AppendGroupOutline(const Ship& ship, const TileSet& edges, OutlineMap& outline)
{
    for (const Vec2i& edge : edges)
        for (Vec2i step : OutlineNeighbours)
        {
            const Vec2i cell = edge + step;
            // Tested against all buildings, not just this group's edges, so no piece lands on an
            // inner tile or on another group's tile.
            if (ship.buildings.contains(cell))
                continue;
            const std::int32_t frame = OutlineFrameTable[static_cast<std::size_t>(OutlineMask(cell, edges))];
            if (frame != NoOutline)
                outline.Append(cell, frame);
        }
}
}

void ComputeOutline(const Ship& ship, OutlineMap& outline)
{
    outline.clear();
    const std::vector<Vec2i> loose = ship.DisconnectedTiles();
    if (loose.empty())
        AppendGroupOutline(ship, ship.edgeTiles, outline);
    else
    {
        // Tiles cut off from the control room are outlined island by island, so no piece
        // in the gap between an island and the hull joins the two.
        TileSet left(loose.begin(), loose.end());
        TileSet edges;
        for (const Vec2i& edge : ship.edgeTiles)
            if (!left.contains(edge))
                edges.insert(edge);
        AppendGroupOutline(ship, edges, outline);
        std::vector<Vec2i> frontier;
        while (!left.empty())
        {
            // Also drops the hull's own edges on the first pass; they are already outlined.
            edges.clear();
            frontier.assign(1, *left.begin());
            // A tile leaves the set as soon as it is queued, so it is visited once and the fill
            // ends.
            left.erase(left.begin());
            while (!frontier.empty())
            {
                const Vec2i cell = frontier.back();
                frontier.pop_back();
                // Inner tiles carry the fill onward but give no outline.
                if (ship.edgeTiles.contains(cell))
                    edges.insert(cell);
                // Corners count as contact: loose tiles (4,0) and (5,1) form one island, while
                // (7,0) is another.
                for (Vec2i step : OutlineNeighbours)
                    if (left.erase(cell + step) != 0)
                        frontier.push_back(cell + step);
            }
            AppendGroupOutline(ship, edges, outline);
        }
    }
    // A cell next to several edge tiles of a group was met once per tile, always with the
    // same piece; a cell between two groups keeps one piece for each.
    outline.Sort();
}

void BuildHullInstances(Entity& owner, Ship& ship, std::vector<SpriteInstance>& instances)
{
    instances.clear();
    const Transform* transform = owner.GetComponent<Transform>();
    // The list is already empty here, so DrawHull draws nothing, and outlineTiles keeps its
    // previous pieces.
    if (transform == nullptr)
        return;
    const float size = transform->size.x;
    const auto place = [&](Vec2i cell) {
        return LocalToWorld({static_cast<float>(cell.x), static_cast<float>(cell.y)}, *transform);
    };

    for (const auto& [cell, tile] : ship.buildings)
    {
        const Vec2f at = place(cell);
        instances.push_back({at, size, transform->rotation, BodyFrameBase + BuildingSpriteColumn(tile.type)});
        if (tile.damageFrame != Building::NoDamageFrame)
            instances.push_back({at, size, transform->rotation, tile.damageFrame});
    }

    if (showColliders)
    {
        // Emptied so that no stale outline stays behind while the markers replace it.
        ship.outlineTiles.clear();
        for (const Vec2i& edge : ship.edgeTiles)
            instances.push_back({place(edge), size, transform->rotation, EdgeMarkerFrame});
    }
    else
    {
        ComputeOutline(ship, ship.outlineTiles);
        for (const auto& [cell, frame] : ship.outlineTiles)
            instances.push_back({place(cell), size, transform->rotation, frame});
    }

    // A second pass, because a glow is 2.25 tiles wide and the bodies of neighbouring tiles would
    // otherwise cover it.
    for (const auto& [cell, tile] : ship.buildings)
        if (Glows(tile.type))
            instances.push_back(
                {place(cell), size * GlowScale, 0.0f, BodyFrameBase + BuildingSpriteColumn(tile.type) + GlowRowOffset});
}

void DrawHull(Entity& owner, Ship& ship)
{
    const Texture* sheet = ship.spriteSheet.texture;
    // Returns before the build, so without a texture the outline is not refreshed either.
    if (sheet == nullptr)
        return;
    std::vector<SpriteInstance>& instances = Instances();
    BuildHullInstances(owner, ship, instances);
    if (instances.empty())
        return;
    InstanceBuffer& buffer = HullBuffer();
    buffer.Upload(instances.data(), instances.size());
    glUseProgram(shaders.instancedTexture);
    SetUniform(shaders.instancedTexture, "texRows", sheet->rows);
    SetUniform(shaders.instancedTexture, "texCols", sheet->cols);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, BoundName(*sheet));
    buffer.Draw();
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}
