/*
 * Runs one selectable station on the level-select map, from hover to launch. A click in Update
 * marks the station, clears the mark on the others and writes its index to
 * currentStation.selectedChild, which the rest of the game reads as the destination. A station
 * that stays selected counts down and then switches to the transport scene. Draw follows the same
 * hovered and selected flags to light the icon and show the tooltip.
 */
#include "game/scenes/StationSelectable.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/JsonFields.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "graphics/DrawMesh.h"
#include "graphics/Fonts.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "physics/Transform.h"
#include "ui/OnScreen.h"

#include <imgui.h>

#include <algorithm>

#include "graphics/TextureJson.h"

// Pairs each JSON key with its member. The keys are part of the file format, so renaming one
// breaks existing files. Selection, hover and the timers are left out, as they belong to the
// running game.
constexpr auto StationSelectableFields =
    std::tuple{TextureRef("iconTexture", &StationSelectable::iconTexture),
               TextureRef("selectedIconTexture", &StationSelectable::selectedIconTexture),
               TextureRef("lightTexture", &StationSelectable::lightTexture),
               TextureRef("selectedLightTexture", &StationSelectable::selectedLightTexture),
               TextureRef("rotatingTexture", &StationSelectable::rotatingTexture),
               Field("rotatingSpeed", &StationSelectable::rotatingSpeed)};

QUILLANE_JSON_FROM_FIELDS(StationSelectable, StationSelectableFields)

namespace
{
constexpr float CountdownSeconds = 3.0f;
constexpr float LightSeconds = 0.8f;
constexpr float TooltipWidth = 400.0f;
constexpr const char* TooltipWindow = "Selected Station";

const char* DifficultyName(Difficulty difficulty)
{
    // The default covers Normal and also any value outside the enum, so a name is returned in
    // every case.
    switch (difficulty)
    {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Hard: return "Hard";
    default: return "Normal";
    }
}
}

void StationSelectable::Load(Entity&)
{
    mesh = GetSpriteQuad();
}

void StationSelectable::Update(Entity&, float dt)
{
    const InputFrame& input = InputSystem::Get().Frame();
    // Hovering is required for both inputs. Continue counts as a click only while the pad is in
    // use, so its key does not select a station for a mouse player.
    if (hovered && (input.MouseClicked(MouseButton::Left) || (input.padInUse && input.Pressed(Action::Continue))))
    {
        if (!selected)
        {
            // Clears every station's mark before setting this one, so at most one is selected. The
            // loop may pass over this station too, which is why its own flag is set afterwards.
            for (Entity* other : EntityManager::Get().FindEntities("StationSelect"))
                if (StationSelectable* station = other->GetComponent<StationSelectable>())
                    station->selected = false;
            selected = true;
            // CurrentDifficulty and AdvanceToSelectedStation find the destination through this
            // index.
            currentStation.selectedChild = index;
            TraceFormat("Chose Station {}", index);
        }
        else
            selected = false;
    }
    if (!selected)
    {
        // Refilled on every frame without a selection, so deselecting a station and choosing it
        // again starts a full 3 seconds.
        countdown = CountdownSeconds;
        return;
    }
    countdown -= dt;
    // A countdown that runs out launches nothing unless the index names an existing child.
    if (countdown <= 0.0f && currentStation.Selected() != nullptr)
    {
        // Both flags are set before the switch, so they are in place when the next scene begins.
        launched = true;
        tutorialRun = false;
        SwitchToTransport();
    }
}

void StationSelectable::Draw(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    // Drawn from back to front: the light at three times the icon's size, the turning ring at one
    // and a half times, then the icon itself.
    const Vec2f at = transform->position;
    const Vec2f side = transform->size;
    const bool lit = hovered || selected;
    if (lit)
    {
        const Texture* light = selected ? selectedLightTexture : lightTexture;
        DrawMeshTinted(shaders.texture, at, side * 3.0f, 0.0f, mesh, light, lightTint, {});
        // rotatingSpeed is in degrees per second: a value of 90 turns the ring a quarter circle
        // each second.
        spinAngle += deltaTime * rotatingSpeed * RadiansPerDegree;
        DrawMesh(shaders.texture, at, side * 1.5f, spinAngle, mesh, rotatingTexture, 0, 1, 1);
        // Counts the time lit and stops at 0.8 s. Going dark resets it, so the next hover starts
        // from zero.
        lightTimer = std::min(lightTimer + deltaTime, LightSeconds);
    }
    else
        lightTimer = 0.0f;
    DrawMesh(shaders.texture, at, side, 0.0f, mesh, selected ? selectedIconTexture : iconTexture, 0, 1, 1);
    // Choosing the station hides its tooltip, even with the pointer still on it.
    if (hovered && !selected)
        DrawStationTooltip(*this);
}

void DrawStationTooltip(const StationSelectable& station)
{
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    // Must use the same window name as Begin below. The 24 pixel offset keeps the tooltip clear of
    // the pointer.
    PlaceTooltipOnScreen(TooltipWindow, {mouse.x + 24.0f, mouse.y + 24.0f});
    // A height of 0 lets the window grow to fit the description, while the width stays fixed.
    ImGui::SetNextWindowSize({TooltipWidth, 0.0f});
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_AlwaysAutoResize;
    // ImGui needs End after Begin whatever Begin returned, so End stands outside the condition.
    if (ImGui::Begin(TooltipWindow, nullptr, flags))
    {
        {
            // The inner braces end each font's scope before the next one begins.
            FontScope font("LevelSelectTooltipHeader");
            ImGui::TextUnformatted(station.name.c_str());
        }
        ImGui::Separator();
        {
            FontScope font("LevelSelectTooltipSubHeader");
            ImGui::TextUnformatted("Stats:");
        }
        {
            FontScope font("LevelSelectTooltipBody");
            ImGui::Text("Cargo Value: $%s", GroupedWholeNumber(station.cargoValue).c_str());
            ImGui::Text("Difficulty: %s", DifficultyName(station.difficulty));
        }
        ImGui::Spacing();
        {
            FontScope font("LevelSelectTooltipSubHeader");
            ImGui::TextUnformatted("Description:");
        }
        FontScope font("LevelSelectTooltipBody");
        // A wrap position of 0 breaks lines at the window's right edge.
        ImGui::PushTextWrapPos(0.0f);
        // Printed unformatted, so a percent sign in a description is shown as it is.
        ImGui::TextUnformatted(station.description.c_str());
        ImGui::PopTextWrapPos();
    }
    ImGui::End();
}
