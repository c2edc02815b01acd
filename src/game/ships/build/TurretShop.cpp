/*
 * Draws the popup that sells turrets for one attachment port, and the tooltip that describes a
 * turret by name. Open stores the port, the kind of list and the position; Draw then runs each
 * frame, looks the port up again in the ship, lists the definitions and mounts the chosen one
 * through MountMirrored. ShopRow prices a row against the turret port as it is now and shows the
 * tooltip on hover. The tooltip's words and figures come from a table in this code, not from the
 * turret definitions.
 */
#include "game/ships/build/TurretShop.h"

#include "engine/FrameState.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildEdits.h"
#include "game/ships/build/Mirror.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "graphics/Fonts.h"
#include "ui/OnScreen.h"
#include "ui/UiTexture.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

namespace
{
// Entries are found by exact name, so a turret renamed in its definition must be renamed here too,
// or its tooltip falls back to the "ERROR" entry. The figures are only shown; changing them does
// not change how a turret fires. An empty projectile icon leaves out the second picture.
constexpr std::array<TurretInfo, 6> KnownTurrets = {{
    {"Beam Gun", "Assets/Icon/iconTurretBeam.png", "Assets/Icon/iconProjectileBeam.png", 0.25f, 2000.0f, 5.0f,
     "A stream of quick, light bolts that hardly spreads: it wears one target down at long range, and drinks power."},
    {"Burst Gun", "Assets/Icon/iconTileShieldingLarge.png", "", 0.25f, 2000.0f, 4.0f,
     "Five shots in a quick burst, then a pause: strong against a ship that stays in its sights."},
    {"Machine Gun", "Assets/Icon/iconTurretMachineGun.png", "Assets/Icon/iconProjectileMachineGun.png", 0.25f, 1200.0f,
     10.0f,
     "Sprays light bullets very fast in a loose cone: a wall of fire against swarms and small raiders close by."},
    {"Disk Turret", "Assets/Icon/iconTurretDisk.png", "Assets/Icon/iconProjectileDisk.png", 1.0f, 1200.0f, 15.0f,
     "One heavy disk every two seconds, its damage carrying on through every tile it breaks: made for big hulls."},
    {"Spread Gun", "Assets/Icon/iconTileShieldingLarge.png", "", 400.0f, 3.0f, 10.0f,
     "Seven pellets in a fan: deadly up close and forgiving of poor aim, weak at a distance."},
    {"Basic Turret", "Assets/Icon/iconTurretBasic.png", "Assets/Icon/iconProjectileBasic.png", 1.0f, 1600.0f, 10.0f,
     "Cheap, steady and light on power: a fair first gun for any ship."},
}};
constexpr TurretInfo UnknownTurret{"ERROR", "ERROR", "ERROR", 0.0f, 0.0f, 0.0f, "ERROR"};

constexpr ImVec4 Warning{1.0f, 0.2784f, 0.2784f, 1.0f};
constexpr ImVec4 Heading{1.0f, 0.0f, 0.898f, 1.0f};
constexpr ImVec2 IconSize{24.0f, 24.0f};

// One row of the shop: a selectable name spanning the row, then the price and energy
// differences. True when the row was chosen.
bool ShopRow(const TurretDefinition& definition, const Building& port, const Ship& ship, float money)
{
    const TurretSwap swap = SwapCost(port, definition);
    // Both differences must be covered. With 100 money and 5 free energy, a swap of 80 money and 6
    // energy is disabled, and its energy figure is drawn in the warning colour.
    const bool affordable = swap.cost <= money && ship.FreeEnergy() >= swap.energy;
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    // The disabled flag keeps an unaffordable row from being chosen, so the caller need not test
    // the price again. The name is also the row's ImGui id.
    const bool chosen =
        ImGui::Selectable(definition.name.c_str(), false,
                          ImGuiSelectableFlags_SpanAllColumns | (affordable ? 0 : ImGuiSelectableFlags_Disabled));
    // Disabled items normally do not count as hovered; the flag lets the player read about a
    // turret that is still too dear.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        DrawTurretTooltip(definition.name);
    ImGui::TableNextColumn();
    UiImageOrSpace("Assets/Icon/iconMoneySmall.png", IconSize);
    ImGui::TableNextColumn();
    ImGui::Text("%g", static_cast<double>(swap.cost));
    ImGui::TableNextColumn();
    UiImageOrSpace("Assets/Icon/iconEnergySmall.png", IconSize);
    ImGui::TableNextColumn();
    if (ship.FreeEnergy() < swap.energy)
        ImGui::TextColored(Warning, "%d", swap.energy);
    else
        ImGui::Text("%d", swap.energy);
    return chosen;
}
}

const TurretInfo& TurretInfoFor(std::string_view name)
{
    for (const TurretInfo& info : KnownTurrets)
        if (info.name == name)
            return info;
    // The reference is to a constant that lives as long as the program, as the table's entries do,
    // so callers may keep it.
    return UnknownTurret;
}

void DrawTurretTooltip(std::string_view name)
{
    const TurretInfo& info = TurretInfoFor(name);
    // EndTooltip may only follow a tooltip that was begun, hence the return before anything is
    // drawn.
    if (!BeginTooltipOnScreen())
        return;
    {
        // The braces bound each font: a FontScope lasts until its block closes, so the next block
        // starts from the usual font.
        FontScope header("TooltipHeader");
        ImGui::TextUnformatted("INFORMATION");
    }
    {
        FontScope title("TooltipSubHeader");
        // The length is passed along because a string_view need not end in a zero. The name shown
        // is the one asked for, so an unknown turret still appears under its own name.
        ImGui::TextColored(Heading, "%.*s", static_cast<int>(name.size()), name.data());
    }
    UiImageOrSpace(std::string(info.icon), {64.0f, 64.0f});
    if (!info.projectileIcon.empty())
    {
        ImGui::SameLine();
        UiImageOrSpace(std::string(info.projectileIcon), {64.0f, 64.0f});
    }
    {
        FontScope stats("TooltipStatText");
        ImGui::Text("DMG %.2f", info.damage);
        ImGui::Text("SPD %.0f", info.speed);
        ImGui::Text("RNG %.0f", info.range);
    }
    {
        FontScope heading("TooltipSubHeader");
        ImGui::TextColored({0.0f, 0.5216f, 1.0f, 1.0f}, "Description");
    }
    {
        FontScope text("TooltipText");
        // Drawn by its two ends and unformatted, so a percent sign in a description would be plain
        // text.
        ImGui::TextUnformatted(info.text.data(), info.text.data() + info.text.size());
    }
    ImGui::EndTooltip();
}

// ImGui ties a popup's id to the window being drawn, so Open and Draw must be called at the same
// place in the ID stack for the popup to be found.
void TurretShop::Open(Vec2i cell, bool developerList, Vec2f at)
{
    port = cell;
    freeList = developerList;
    openAt = at;
    ImGui::OpenPopup(PopupName);
}

void TurretShop::Draw(BuildTarget& target)
{
    // The UI library would place it by its own pointer, which a player on the pad has left
    // somewhere else: it goes by the frame's pointer, kept on the screen once its size is
    // known.
    if (ImGui::IsPopupOpen(PopupName))
        ImGui::SetNextWindowPos({std::clamp(openAt.x, 0.0f, std::max(0.0f, UiWidth() - shownSize.x)),
                                 std::clamp(openAt.y, 0.0f, std::max(0.0f, UiHeight() - shownSize.y))});
    if (!ImGui::BeginPopup(PopupName))
    {
        // Forgotten on closing, so that the next opening, perhaps with the other list, is not
        // placed by the old size.
        shownSize = {};
        return;
    }
    // Used for the next frame's position. On a screen 1920 wide, a shop opened at 1800 starts
    // there; once it is known to be 300 wide it moves to 1620.
    shownSize = {ImGui::GetWindowWidth(), ImGui::GetWindowHeight()};
    // Looked up by cell in each frame instead of keeping a pointer, since the ship's tiles can
    // change while the shop is open.
    const auto it = target.ship.buildings.find(port);
    // The port went away (an undo, say) while the shop was open.
    if (it == target.ship.buildings.end() || it->second.type != BuildingType::AttachmentPort)
    {
        // BeginPopup has succeeded by now, so EndPopup is owed on this way out as well.
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return;
    }
    TurretDefinition* chosen = nullptr;
    if (freeList)
    {
        // The developer list shows every definition, even those with canBuy off, and tests neither
        // money nor energy.
        for (const auto& definition : turretDefinitions)
            if (ImGui::Selectable(definition->name.c_str()))
                chosen = definition.get();
    }
    else if (ImGui::BeginTable("##TurretSelection", 5, ImGuiTableFlags_SizingFixedFit))
    {
        for (const auto& definition : turretDefinitions)
            if (definition->canBuy && ShopRow(*definition, it->second, target.ship, target.controller.money))
                chosen = definition.get();
        // Called only when BeginTable returned true, as ImGui requires.
        ImGui::EndTable();
    }
    // The mount waits until the list is finished, so all rows of a frame are priced against the
    // same port, money and energy.
    if (chosen != nullptr)
    {
        // With mirror mode on, this also tries the port across the axis. The sound below answers a
        // refusal there, while the result tells of the clicked port.
        const MirroredEdit edit = MountMirrored(target, port, *chosen, freeList);
        if (edit.mirrorRefused)
            target.controller.denySound.Play();
        // Only a bought turret becomes the selected one; a free mount or a refused one leaves the
        // player's selection alone.
        if (edit.result == EditResult::Done && !freeList)
            target.controller.selectedTurret = chosen;
    }
    ImGui::EndPopup();
}
