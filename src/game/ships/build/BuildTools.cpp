#include "game/ships/build/BuildTools.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSystem.h"
#include "game/RunState.h"
#include "game/ships/BuildingType.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/build/BuildEdits.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/Mirror.h"
#include "game/ships/build/ShipPlan.h"
#include "game/ships/turrets/TurretAiming.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "graphics/ScreenSpace.h"
#include "physics/Transform.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"
#include "ui/UiWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace
{
constexpr float SoundRange = 2000.0f;
constexpr float SelectionMargin = 25.0f; // world units around the selection's end cells
constexpr float OutlineWidth = 2.0f;

struct WorldBox
{
    Vec2f min;
    Vec2f max;

    bool Contains(Vec2f p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The box through the world centres of two cells, widened by margin.
WorldBox BoxThrough(const Entity& ship, Vec2i first, Vec2i last, float margin)
{
    // Either cell can have the smaller coordinate, so each axis is sorted on its own. Centres
    // (100, 50) and (150, 0) with margin 25 give min (75, -25) and max (175, 75).
    const Vec2f a = TileToWorld(ship, first), b = TileToWorld(ship, last);
    return {{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
            {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin}};
}

// Needs at least one cell, as front and back are read unchecked. They are opposite corners only
// because the selection is ordered by x ascending, then y descending; a reordered list would give
// a wrong box.
WorldBox SelectionBox(const Entity& ship, const std::vector<Vec2i>& cells)
{
    return BoxThrough(ship, cells.front(), cells.back(), SelectionMargin);
}

ImVec4 ToImVec4(Color c)
{
    return {c.r, c.g, c.b, c.a};
}

void OutlineScreen(Vec2f a, Vec2f b, const char* name)
{
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    // The drag may run in any direction, hence the absolute differences. A drag that has not moved
    // yet has no extent, so each side is kept at 1 or more.
    DrawOutlineBox(x0, y0, std::max(std::abs(a.x - b.x), 1.0f), std::max(std::abs(a.y - b.y), 1.0f), name,
                   {0.0f, 0.0f, 0.0f, 0.0f}, OutlineWidth, ToImVec4(UiSystem::Get().toolColor));
}

// Outlines the cells from first to last, edge to edge.
void OutlineCells(const Entity& ship, Vec2i first, Vec2i last, const char* name)
{
    const Transform* transform = ship.GetComponent<Transform>();
    // Widening by half the size takes the box from the cell centres out to the cell edges; without
    // a Transform a size of 1 is assumed.
    const float half = transform != nullptr ? transform->size.x * 0.5f : 0.5f;
    const WorldBox box = BoxThrough(ship, first, last, half);
    OutlineScreen(WorldToScreen(box.min), WorldToScreen(box.max), name);
}

void PlayFor(EditResult result, PlayerShipController& controller, Sound& done)
{
    if (result == EditResult::Done)
        done.Play();
    else if (result == EditResult::Denied)
        controller.denySound.Play();
}

// A faint line down the screen through the control room's column, while mirror mode is on.
void DrawMirrorAxis(const BuildTarget& target)
{
    const std::optional<int> axis = MirrorAxis(target.ship);
    if (!axis)
        return;
    const Vec2f through = WorldToScreen(TileToWorld(target.entity, {*axis, 0}));
    const float height = ImGui::GetIO().DisplaySize.y;
    DrawOutlineBox(through.x - 1.0f, 0.0f, 2.0f, height, "mirrorAxis", {0.74f, 0.47f, 1.0f, 0.35f}, 0.0f,
                   {0.0f, 0.0f, 0.0f, 0.0f});
}

// The plan's cells the ship does not hold yet, as see-through tiles (a turret's planned
// mount as a ring), drawn under the HUD.
void DrawPlanGhosts(const BuildTarget& target)
{
    const Texture* sheet = target.ship.spriteSheet.texture;
    const Transform* transform = target.entity.GetComponent<Transform>();
    if (sheet == nullptr || transform == nullptr || sheet->cols <= 0 || sheet->rows <= 0)
        return;
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const float half = transform->size.x * 0.5f;
    const ImVec2 cell{1.0f / static_cast<float>(sheet->cols), 1.0f / static_cast<float>(sheet->rows)};
    for (const auto& [at, planned] : target.state.plan)
    {
        if (target.ship.buildings.contains(at))
            continue;
        const Vec2f centre = TileToWorld(target.entity, at);
        const Vec2f a = WorldToScreen(centre - Vec2f{half, half}), b = WorldToScreen(centre + Vec2f{half, half});
        const ImVec2 min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)};
        const int frame = BodyFrameBase + BuildingSpriteColumn(planned.type);
        const ImVec2 uv{static_cast<float>(frame % sheet->cols) * cell.x,
                        static_cast<float>(frame / sheet->cols) * cell.y};
        list->AddImage(UiTextureId(*sheet), min, max, uv, {uv.x + cell.x, uv.y + cell.y}, IM_COL32(170, 220, 255, 110));
        if (!planned.turret.empty())
            list->AddCircle({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}, (max.x - min.x) * 0.3f,
                            IM_COL32(255, 220, 120, 150), 0, 2.0f);
    }
}

// "Build plan": buys what the money allows of the plan and says on the screen what the rest
// would cost.
void BuildThePlan(BuildTarget& target)
{
    const PlanBuild built = BuildPlan(target);
    PlayFor(built.built > 0 ? EditResult::Done : EditResult::Denied, target.controller,
            target.controller.buildTileSound);
    if (target.state.plan.empty())
        return;
    std::string line =
        built.built == 1 ? "Built 1 planned tile" : "Built " + std::to_string(built.built) + " planned tiles";
    if (built.restCost > 0.0f)
        line +=
            "; the rest of the plan would cost $" + std::to_string(static_cast<long long>(std::ceil(built.restCost)));
    else
        line += "; the plan is built";
    UiSystem::Get().ShowNotice(line + ".", UiSystem::NoticeKind::Done);
}

// A refused mirror half is said once an action: a pencil stroke that keeps crossing cells
// whose mirror is not allowed plays the deny sound at its first.
void DenyMirror(const MirroredEdit& edit, BuildTarget& target)
{
    if (!edit.mirrorRefused || target.state.mirrorDenied)
        return;
    target.state.mirrorDenied = true;
    target.controller.denySound.Play();
}

// Only at the station: in flight an undo would bring back tiles lost in the fight.
void UndoKeys(Entity& ship, BuildState& state, const InputFrame& input)
{
    if (!(state.buildMode || state.freeBuild) || input.devWindowFocused)
        return;
    if (input.Repeated(Action::Undo))
        state.history.Undo(ship, state.plan);
    else if (input.Repeated(Action::Redo))
        state.history.Redo(ship, state.plan);
}

// A left click outside the selection's box starts a new rectangle; the release makes it the
// selection.
void RectangleDrag(BuildTarget& target, const InputFrame& input)
{
    BuildState& state = target.state;
    if (state.currentTool == BuildTool::Pencil || !state.buildMode)
    {
        // Leaving the tool or build mode in mid-drag cancels the rectangle but does not touch the
        // cells already selected.
        state.selecting = false;
        return;
    }
    PlayerShipController& controller = target.controller;
    // A click inside the present box is left alone, because the Move tool starts its drag there.
    // The empty test must come first, since SelectionBox needs a cell.
    if (input.MouseClicked(MouseButton::Left) && input.MouseFree() && !state.moving &&
        (state.selection.empty() || !SelectionBox(target.entity, state.selection).Contains(input.cursorWorld)))
    {
        state.selection.clear();
        state.selecting = true;
        controller.selectionStartWorld = controller.selectionEndWorld = input.cursorWorld;
        controller.selectionStartScreen = controller.selectionEndScreen = input.cursor;
    }
    if (!state.selecting)
        return;
    // Also runs on the release frame, so the cursor's last movement still counts towards the
    // rectangle.
    controller.selectionEndWorld = input.cursorWorld;
    controller.selectionEndScreen = input.cursor;
    if (input.MouseDown(MouseButton::Left))
    {
        OutlineScreen(controller.selectionStartScreen, controller.selectionEndScreen, "selectedBox");
        return;
    }
    // The button is up, so the corners become cells. A click released on the spot has both corners
    // in the same cell and selects just that one.
    state.selecting = false;
    state.selection = CellsBetween(WorldToTile(target.entity, controller.selectionStartWorld),
                                   WorldToTile(target.entity, controller.selectionEndWorld));
}

void TurretShopping(BuildTarget& target, const InputFrame& input)
{
    BuildState& state = target.state;
    const Vec2i cell = WorldToTile(target.entity, input.cursorWorld);
    const auto it = target.ship.buildings.find(cell);
    const bool onPort = it != target.ship.buildings.end() && it->second.type == BuildingType::AttachmentPort;
    if (state.buildMode && onPort && input.MouseFree() && input.MouseClicked(MouseButton::Right))
        state.turretShop.Open(cell, input.Down(Key::LeftAlt), input.cursor);
    if (state.buildMode)
        state.turretShop.Draw(target);

    PlayerShipController& controller = target.controller;
    // A middle click over a menu is the menu's.
    const bool mountKey = !input.devWindowFocused && input.Pressed(Action::MountTurret) &&
                          (input.MouseFree() || !input.MouseClicked(MouseButton::Middle));
    if (!mountKey || controller.selectedTurret == nullptr)
        return;
    // In plan mode the key puts the turret on a planned port instead.
    const MirroredEdit edit = state.planMode
                                  ? MirroredEdit{PlanTurret(target, cell, controller.selectedTurret->name), false}
                                  : MountMirrored(target, cell, *controller.selectedTurret);
    PlayFor(edit.result == EditResult::Ignored ? EditResult::Denied : edit.result, controller,
            controller.buildTileSound);
    target.state.mirrorDenied = false; // each mount is an action of its own
    DenyMirror(edit, target);
}

// The first frame of a stroke decides what the stroke does; a click on a mounted turret
// picks it up to aim instead.
void Pencil(BuildTarget& target, const InputFrame& input, bool clickUsedByToggle)
{
    BuildState& state = target.state;
    if (!input.MouseDown(MouseButton::Left))
    {
        state.strokeMode = StrokeMode::Idle;
        return;
    }
    if (!input.MouseFree() || state.strokeMode == StrokeMode::Consumed)
        return;
    const Vec2i cell = WorldToTile(target.entity, input.cursorWorld);
    auto& buildings = target.ship.buildings;
    const auto it = buildings.find(cell);
    if (state.strokeMode == StrokeMode::Idle)
    {
        if (it != buildings.end() && it->second.type == BuildingType::AttachmentPort && it->second.turret != nullptr)
        {
            it->second.turret->followsCursor = true;
            return;
        }
        bool anyFollows = false;
        for (auto& [at, tile] : buildings)
            anyFollows = anyFollows || (tile.turret != nullptr && tile.turret->followsCursor);
        if (anyFollows && !clickUsedByToggle)
        {
            for (auto& [at, tile] : buildings)
                if (tile.turret != nullptr)
                    tile.turret->followsCursor = false;
            state.strokeMode = StrokeMode::Consumed;
            return;
        }
        // A stroke that starts on a tile erases; in plan mode, one that starts on a planned cell.
        const bool taken = state.planMode ? state.plan.contains(cell) : it != buildings.end();
        state.strokeMode = taken ? StrokeMode::Erasing : StrokeMode::Placing;
    }
    PlayerShipController& controller = target.controller;
    const MirroredEdit edit =
        state.strokeMode == StrokeMode::Placing ? PlaceMirrored(target, cell) : EraseMirrored(target, cell);
    if (edit.result == EditResult::Done)
        controller.lastSoundCell = cell;
    PlayFor(edit.result, controller,
            state.strokeMode == StrokeMode::Placing ? controller.buildTileSound : controller.eraseTileSound);
    DenyMirror(edit, target);
}

// Move: a drag that starts inside the selection's box shifts the selected tiles, shown as
// "newBox" while dragging and applied on release.
MirroredEdit MoveTool(BuildTarget& target, const InputFrame& input, const WorldBox& box)
{
    BuildState& state = target.state;
    PlayerShipController& controller = target.controller;
    const Vec2i cell = WorldToTile(target.entity, input.cursorWorld);
    if (!state.moving)
    {
        if (input.MouseClicked(MouseButton::Left) && input.MouseFree() && box.Contains(input.cursorWorld))
        {
            state.moving = true;
            controller.moveStartCell = cell;
            controller.moveOffset = {};
        }
        return {};
    }
    controller.moveOffset = {cell.x - controller.moveStartCell.x, cell.y - controller.moveStartCell.y};
    const Vec2i first = state.selection.front(), last = state.selection.back();
    if (input.MouseDown(MouseButton::Left))
    {
        OutlineCells(target.entity, {first.x + controller.moveOffset.x, first.y + controller.moveOffset.y},
                     {last.x + controller.moveOffset.x, last.y + controller.moveOffset.y}, "newBox");
        return {};
    }
    state.moving = false;
    return MoveMirrored(target, controller.moveOffset);
}

MirroredEdit CopyTool(BuildTarget& target, const InputFrame& input)
{
    BuildState& state = target.state;
    PlayerShipController& controller = target.controller;
    controller.canCopy = MoneyAfterCopy(target) > 0.0f;
    if (!controller.canCopy || input.devWindowFocused)
        return {};
    if (input.Pressed(Action::Copy))
        state.clipboard = state.selection;
    if (!input.Pressed(Action::Paste) || state.clipboard.empty())
        return {};
    const Vec2i at = WorldToTile(target.entity, input.cursorWorld);
    controller.moveOffset = {at.x - state.clipboard.front().x, at.y - state.clipboard.front().y};
    return PasteMirrored(target, controller.moveOffset);
}

void SelectionTool(BuildTarget& target, const InputFrame& input)
{
    BuildState& state = target.state;
    if (state.selection.empty() || state.selecting || state.currentTool == BuildTool::Pencil || !state.buildMode)
        return;
    const WorldBox box = SelectionBox(target.entity, state.selection);
    OutlineCells(target.entity, state.selection.front(), state.selection.back(), "selectedBox");
    PlayerShipController& controller = target.controller;
    MirroredEdit edit;
    Sound* sound = &controller.buildTileSound;
    if (state.currentTool == BuildTool::Rectangle)
        edit = FillMirrored(target);
    else if (state.currentTool == BuildTool::Delete)
    {
        edit = DeleteMirrored(target);
        sound = &controller.eraseTileSound;
    }
    else if (state.currentTool == BuildTool::Move)
        edit = MoveTool(target, input, box);
    else if (state.currentTool == BuildTool::Copy)
        edit = CopyTool(target, input);
    state.previousTool = state.currentTool;
    const EditResult result = edit.result;
    PlayFor(result, controller, *sound);
    state.mirrorDenied = false; // each use of a selection tool is an action of its own
    DenyMirror(edit, target);
    if (result == EditResult::Denied || (result == EditResult::Done && state.currentTool != BuildTool::Copy))
        state.selection.clear();
}
}

void RunBuildTools(Entity& entity, BuildState& state, const InputFrame& input)
{
    std::optional<BuildTarget> found = BuildTarget::Of(entity, state);
    if (!found)
        return;
    // Behind the pause menu the ship takes no input at all: a stroke begun beside the panel,
    // an undo key or the turret shop would change it unseen.
    if (paused || pauseMenuOpen)
    {
        state.strokeMode = StrokeMode::Idle;
        return;
    }
    BuildTarget& target = *found;
    // Every change is undoable: the ship as it was goes into the history just before the
    // first change of an action. A pencil stroke is one action however many cells it paints.
    if (input.MouseClicked(MouseButton::Left))
        state.strokeSaved = state.mirrorDenied = false;
    target.beforeChange = [&state, &entity]
    {
        if (state.currentTool == BuildTool::Pencil && state.strokeMode != StrokeMode::Idle)
        {
            if (state.strokeSaved)
                return;
            state.strokeSaved = true;
        }
        state.history.Push(UndoHistory::Take(entity, &state.plan));
    };
    if (!input.MouseDown(MouseButton::Left))
        state.strokeMode = StrokeMode::Idle;

    UndoKeys(entity, state, input);
    if (state.buildPlanRequested)
    {
        state.buildPlanRequested = false;
        if (state.buildMode)
            BuildThePlan(target);
    }
    RectangleDrag(target, input);
    TurretShopping(target, input);
    const bool clickUsedByToggle = launched && input.MouseFree() && input.MouseClicked(MouseButton::Left);
    if (!input.devWindowFocused && !paused)
        AimTurrets(target.ship, input);
    // The pencil belongs to the station: in flight a click is the turrets'.
    if (state.currentTool == BuildTool::Pencil && (state.buildMode || state.freeBuild))
        Pencil(target, input, clickUsedByToggle);
    else
        SelectionTool(target, input);

    if (state.buildMode && !state.plan.empty())
        DrawPlanGhosts(target);
    if (state.mirror && state.buildMode)
    {
        DrawMirrorAxis(target);
        MirrorTurretAims(target.ship); // a turret being aimed turns its twin the other way
    }

    PlayerShipController& controller = target.controller;
    controller.buildTileSound.UpdateSpatial(input.cursorWorld, SoundRange);
    controller.eraseTileSound.UpdateSpatial(input.cursorWorld, SoundRange);
    BuildCursor& cursor = UiSystem::Get().buildCursor;
    cursor.tool = state.currentTool;
    cursor.erasing = state.strokeMode == StrokeMode::Erasing;
}
