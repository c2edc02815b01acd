/*
 * Shows the saved designs with picture, tile count and price, saves the current ship as a new one,
 * and makes a chosen design the build plan. The listing is kept between frames and read again only
 * when the window is open and marked stale, which saving does. The "Use as plan" button and
 * dropped files both end in UseDesign, which reads the file afresh and replaces buildState.plan.
 * Dropped designs work with the window closed too.
 */
#include "game/scenes/DesignsWindow.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Trace.h"
#include "game/scenes/BuildHudLook.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/DesignFile.h"
#include "graphics/Fonts.h"
#include "ui/OnScreen.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"

#include <imgui.h>

#include <cmath>
#include <filesystem>

DesignsWindow designsWindow;

namespace
{
using namespace build_hud;

// Either read.design is set and price belongs to it, or read.problem says why the file was refused
// and price stays 0.
struct Listed
{
    std::string path;
    std::string name;
    DesignRead read;
    float price = 0.0f;
};

// Made at the first call and kept until the program ends, so ReadListing and the window share one
// list.
std::vector<Listed>& Listing()
{
    static std::vector<Listed> listing;
    return listing;
}

// Gives 0 when there is no player ship or it has no controller.
int BuildRadius()
{
    Entity* ship = EntityManager::Get().GetPlayerShip();
    const PlayerShipController* controller = ship != nullptr ? ship->GetComponent<PlayerShipController>() : nullptr;
    return controller != nullptr ? controller->buildRadius : 0;
}

float PriceOf(const Design& design)
{
    float price = 0.0f;
    for (const auto& [cell, tile] : design.tiles)
    {
        // The control room is left out of the sum: with two other tiles at 100 each, the design
        // costs 200.
        if (tile.type != BuildingType::ControlRoom)
            price += PlannedTilePrice(tile);
    }
    return price;
}

void ReadListing()
{
    std::vector<Listed>& listing = Listing();
    listing.clear();
    for (const std::string& path : SavedDesigns())
    {
        // The design is read against the build radius of this moment; a later change of the radius
        // shows in the list only after the next reading.
        Listed entry{path, std::filesystem::path(path).stem().string(), ReadDesignFile(path, BuildRadius())};
        // An unreadable file stays in the list without a price, so the window can show its
        // problem.
        if (entry.read.design)
            entry.price = PriceOf(*entry.read.design);
        listing.push_back(std::move(entry));
    }
}

void SaveTheShip(DesignsWindow& window)
{
    Entity* ship = EntityManager::Get().GetPlayerShip();
    const Ship* hull = ship != nullptr ? ship->GetComponent<Ship>() : nullptr;
    if (hull == nullptr)
        return;
    if (const std::optional<std::string> path = SaveDesign(*hull, buildState.plan))
        UiSystem::Get().ShowNotice("The design is saved as " + std::filesystem::path(*path).stem().string() + ".",
                                   UiSystem::NoticeKind::Done);
    else
        UiSystem::Get().ShowNotice("The design could not be saved.");
    // Only marks the list, which is read again when the window is next drawn; the current frame
    // goes on with the old one.
    window.stale = true;
}
}

void DrawDesignsWindow(DesignsWindow& window)
{
    if (!window.open)
        return;
    if (window.stale)
    {
        ReadListing();
        window.stale = false;
    }
    // The height gives way on short screens: a display 720 high leaves 460, one 1080 high gets the
    // full 620.
    const ImVec2 size{560.0f, std::min(620.0f, ImGui::GetIO().DisplaySize.y - 260.0f)};
    ImGui::SetNextWindowPos(ViewportPoint({ImGui::GetIO().DisplaySize.x - size.x - 20.0f, 20.0f}));
    ImGui::SetNextWindowSize(size);
    // The title bar's close button clears the same flag that opened the window.
    ImGui::Begin("Designs", &window.open,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    {
        FontScope font("TooltipText");
        if (ImGui::Button("Save design"))
            SaveTheShip(window);
        ImGui::SameLine();
        ImGui::TextDisabled("a picture of the ship and its plan");
        ImGui::Separator();
        if (Listing().empty())
            ImGui::TextDisabled("No designs saved yet.");
        for (const Listed& entry : Listing())
        {
            // The rows repeat the label "Use as plan", so the path makes their ImGui ids differ.
            // The early continue below needs its own PopID to keep the stack balanced.
            ImGui::PushID(entry.path.c_str());
            if (!entry.read.design)
            {
                ImGui::TextColored({1.0f, 0.45f, 0.45f, 1.0f}, "%s: %s", entry.name.c_str(),
                                   entry.read.problem.c_str());
                ImGui::PopID();
                continue;
            }
            // The design file is itself the picture that is shown.
            if (const Texture* picture = UiPicture(entry.path))
            {
                // The picture fits a 96-pixel square, its shape kept.
                const Vec2i pixels = DesignPictureSize(*entry.read.design);
                const float w = static_cast<float>(pixels.x), h = static_cast<float>(pixels.y);
                // The longer side becomes 96: a picture of 48 by 24 is doubled to 96 by 48, one of
                // 192 by 96 is halved to the same size.
                const float scale = 96.0f / std::max(w, h);
                ImGui::Image(UiTextureId(*picture), {w * scale, h * scale});
                ImGui::SameLine();
            }
            ImGui::BeginGroup();
            ImGui::TextUnformatted(entry.name.c_str());
            // The price is rounded up, so 120.2 reads $121 and not less than the design costs. The
            // tile count includes a control room, which the price does not.
            ImGui::Text("%zu tiles, $%.0f", entry.read.design->tiles.size(), std::ceil(entry.price));
            // Changes the plan but not the listing, so the loop over it can go on.
            if (ImGui::Button("Use as plan"))
                UseDesign(entry.path);
            ImGui::EndGroup();
            ImGui::Separator();
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void UseDesign(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    // Read again instead of taken from the listing, because a dropped file need not be listed and
    // the radius may have changed.
    const DesignRead read = ReadDesignFile(path, BuildRadius());
    // On failure the function leaves before the plan is touched, so the earlier plan stays.
    if (!read.design)
    {
        const std::string line = "The design " + name + " could not be read: " + read.problem + ".";
        Trace(line);
        UiSystem::Get().ShowNotice(line);
        return;
    }
    // The old plan is replaced as a whole, not merged with the new one.
    buildState.plan = PlanOf(*read.design);
    TraceFormat("The design {} is the plan now", name);
    UiSystem::Get().ShowNotice("The design " + name + " is the plan: Build plan buys it as money allows.",
                               UiSystem::NoticeKind::Done);
}

void UseDroppedDesigns(std::vector<std::string>& dropped)
{
    // Files are taken in order and each readable one replaces the plan, so the last of them stays.
    // Clearing the caller's list afterwards keeps them from being applied again next frame.
    for (const std::string& path : dropped)
        UseDesign(path);
    dropped.clear();
}
