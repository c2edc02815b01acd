/*
 * Names an element's window after its entity and works out where its top-left corner goes.
 */
#include "ui/Ui.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"

#include <imgui.h>

void Ui::Init(Entity& owner)
{
    imguiName = owner.name;
}

Vec2f AnchorPoint(const Ui& element)
{
    if (element.anchor == NoAnchor)
        return element.pos;
    // Without an ImGui context there is no viewport to ask, so the origin is zero.
    const ImVec2 origin = ImGui::GetCurrentContext() != nullptr ? ImGui::GetMainViewport()->Pos : ImVec2(0.0f, 0.0f);
    return {UiWidth() * element.anchor.x + element.pos.x - element.size.x * 0.5f + origin.x,
            UiHeight() * element.anchor.y + element.pos.y - element.size.y * 0.5f + origin.y};
}
