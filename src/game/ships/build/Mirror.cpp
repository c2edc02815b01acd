#include "game/ships/build/Mirror.h"

#include "game/ships/Ship.h"
#include "game/ships/TileCoordinates.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/TurretInstance.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace
{
// The first half's result and, when mirror mode is on and that half was made, the second
// half's: secondHalf(axis) makes it and gives its result, or nothing when there is no
// second half to make.
template <typename SecondHalf>
MirroredEdit WithMirror(BuildTarget& target, EditResult first, SecondHalf secondHalf)
{
    MirroredEdit edit{first, false};
    if (!target.state.mirror || first != EditResult::Done)
        return edit;
    const std::optional<int> axis = MirrorAxis(target.ship);
    if (!axis)
        return edit;
    const std::optional<EditResult> second = secondHalf(*axis);
    edit.mirrorRefused = second && *second == EditResult::Denied;
    return edit;
}

// One cell's edit with its mirror half; a mirror cell outside the radius is refused.
template <typename Edit>
MirroredEdit AtCell(BuildTarget& target, Vec2i cell, Edit edit)
{
    return WithMirror(target, edit(cell),
                      [&](int axis) -> std::optional<EditResult>
                      {
                          const Vec2i across = Mirrored(cell, axis);
                          if (across == cell)
                              return std::nullopt;
                          if (!InBuildRadius(target, across))
                              return EditResult::Denied;
                          return edit(across);
                      });
}

// The selection tool's edit on the selection, then on its mirror image (the selection is
// swapped for the mirrored cells while the edit runs).
template <typename Edit>
MirroredEdit OnSelection(BuildTarget& target, Edit edit, const std::optional<EditResult>& refuse = std::nullopt)
{
    std::vector<Vec2i>& selection = target.state.selection;
    const std::optional<int> axis = MirrorAxis(target.ship);
    std::vector<Vec2i> across = axis && !selection.empty() ? MirroredSelection(selection, *axis) : selection;
    return WithMirror(target, edit(),
                      [&](int) -> std::optional<EditResult>
                      {
                          if (across == selection)
                              return std::nullopt;
                          if (refuse)
                              return refuse;
                          const bool outside = std::any_of(across.begin(), across.end(),
                                                           [&](Vec2i cell) { return !InBuildRadius(target, cell); });
                          std::swap(selection, across);
                          const EditResult second = edit();
                          std::swap(selection, across);
                          return outside ? EditResult::Denied : second;
                      });
}

Vec2i AcrossOffset(Vec2i offset)
{
    return {-offset.x, offset.y};
}
}

std::optional<int> MirrorAxis(const Ship& ship)
{
    for (const auto& [cell, tile] : ship.buildings)
        if (tile.type == BuildingType::ControlRoom)
            return cell.x;
    return std::nullopt;
}

Vec2i Mirrored(Vec2i cell, int axis)
{
    return {2 * axis - cell.x, cell.y};
}

std::vector<Vec2i> MirroredSelection(const std::vector<Vec2i>& cells, int axis)
{
    if (cells.empty())
        return {};
    return CellsBetween(Mirrored(cells.front(), axis), Mirrored(cells.back(), axis));
}

MirroredEdit PlaceMirrored(BuildTarget& target, Vec2i cell)
{
    return AtCell(target, cell, [&](Vec2i at) { return PlaceTile(target, at); });
}

MirroredEdit EraseMirrored(BuildTarget& target, Vec2i cell)
{
    return AtCell(target, cell, [&](Vec2i at) { return EraseTile(target, at); });
}

MirroredEdit MountMirrored(BuildTarget& target, Vec2i cell, TurretDefinition& definition, bool free)
{
    return AtCell(target, cell,
                  [&](Vec2i at)
                  {
                      const EditResult result = MountTurret(target, at, definition, free);
                      if (at == cell)
                          return result;
                      // Only a port takes a turret: anything else across the axis is refused.
                      return result == EditResult::Ignored ? EditResult::Denied : result;
                  });
}

MirroredEdit FillMirrored(BuildTarget& target)
{
    return OnSelection(target, [&] { return FillSelection(target); });
}

MirroredEdit DeleteMirrored(BuildTarget& target)
{
    return OnSelection(target, [&] { return DeleteSelection(target); });
}

MirroredEdit MoveMirrored(BuildTarget& target, Vec2i offset)
{
    // Whether the halves would meet is decided on the ship as it is before either moves.
    std::optional<EditResult> refuse;
    if (const std::optional<int> axis = MirrorAxis(target.ship); axis && target.state.mirror)
    {
        const std::vector<Vec2i>& selection = target.state.selection;
        const std::vector<Vec2i> across = MirroredSelection(selection, *axis);
        std::unordered_set<Vec2i, TileHash> first;
        for (const Vec2i cell : selection)
        {
            first.insert(cell);
            first.insert({cell.x + offset.x, cell.y + offset.y});
        }
        const Vec2i back = AcrossOffset(offset);
        for (const Vec2i cell : across)
            if (first.contains(cell) || first.contains({cell.x + back.x, cell.y + back.y}))
                refuse = EditResult::Denied;
    }
    return OnSelection(
        target,
        [&, moves = 0]() mutable { return MoveSelection(target, moves++ == 0 ? offset : AcrossOffset(offset)); },
        refuse);
}

MirroredEdit PasteMirrored(BuildTarget& target, Vec2i offset)
{
    return OnSelection(target, [&, pastes = 0]() mutable
                       { return PasteSelection(target, pastes++ == 0 ? offset : AcrossOffset(offset)); });
}

void MirrorTurretAims(Ship& ship)
{
    const std::optional<int> axis = MirrorAxis(ship);
    if (!axis)
        return;
    for (const auto& [cell, tile] : ship.buildings)
    {
        if (tile.turret == nullptr || !tile.turret->followsCursor)
            continue;
        const auto twin = ship.buildings.find(Mirrored(cell, *axis));
        if (twin == ship.buildings.end() || twin->second.turret == nullptr || twin->second.turret->followsCursor)
            continue;
        // The aim is measured from the ship's forward line: across it, the angle turns over.
        twin->second.turret->rotation = -tile.turret->rotation;
        twin->second.turret->restRotation = -tile.turret->rotation;
    }
}
