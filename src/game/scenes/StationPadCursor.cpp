/*
 * Lets the pad stand in for the mouse on the ship's grid. Update moves the cell, then overwrites
 * the frame's pointer position and buttons, so code reading the frame afterwards sees a mouse at
 * that cell. Draw outlines the same cell through the ship's transform.
 */
#include "game/scenes/StationPadCursor.h"

#include "engine/input/PadStep.h"
#include "game/ships/ShipGrid.h"
#include "graphics/ScreenSpace.h"
#include "graphics/WindowState.h"
#include "physics/Rotation.h"
#include "physics/Transform.h"

#include <imgui.h>

#include <algorithm>

namespace
{
// The build radius is the ship's rule; the cursor only keeps to a sane square.
constexpr int Reach = 40;

bool Pulled(const InputFrame& frame, std::size_t axis)
{
    return frame.pad.axes[axis] > 0.5f && frame.padPrevious.axes[axis] <= 0.5f;
}

void AsMouseButton(InputFrame& frame, std::size_t padButton, int mouseButton)
{
    const bool down = frame.pad.down[padButton];
    const bool before = frame.padPrevious.down[padButton];
    frame.mouseDown[mouseButton] = down;
    frame.mouseClicked[mouseButton] = down && !before;
    frame.mouseReleased[mouseButton] = !down && before;
}
}

int StationPadCursor::Update(InputFrame& frame, const Entity& ship)
{
    if (!frame.padInUse)
        return 0;
    // Tested before the building check, or Back could switch building off but not on again.
    if (frame.PadPressed(pad::Back))
        building = !building;
    if (!building)
        return 0;
    const Vec2i step = PadStep(frame);
    // The screen's y runs down, the ship's cells up.
    cell = {std::clamp(cell.x + step.x, -Reach, Reach), std::clamp(cell.y - step.y, -Reach, Reach)};
    frame.cursorWorld = TileToWorld(ship, cell);
    frame.cursor = WorldToScreen(frame.cursorWorld);
    // The real mouse may rest over a panel or outside the window; these flags would then keep the
    // pad's clicks from the tools.
    frame.uiWantsMouse = frame.pointerOverUi = false;
    frame.pointerInWindow = true;
    AsMouseButton(frame, pad::A, 0);
    AsMouseButton(frame, pad::B, 1);
    // Both triggers pulled on the same frame cancel out to 0.
    return (Pulled(frame, pad::RightTrigger) ? 1 : 0) - (Pulled(frame, pad::LeftTrigger) ? 1 : 0);
}

void StationPadCursor::Draw(const Entity& ship) const
{
    const Transform at = TransformOf(ship);
    // Corners lie half a cell from the cell's centre: cell (1, 0) is framed from (0.5, -0.5) to
    // (1.5, 0.5) in the ship's own axes.
    const auto corner = [&](float dx, float dy)
    {
        const Vec2f p =
            WorldToScreen(LocalToWorld({static_cast<float>(cell.x) + dx, static_cast<float>(cell.y) + dy}, at));
        return ImVec2(p.x, p.y);
    };
    ImGui::GetForegroundDrawList()->AddQuad(corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f),
                                            corner(-0.5f, 0.5f), IM_COL32(255, 0, 229, 230), 3.0f * windowScale);
}
