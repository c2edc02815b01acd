/*
 * Shows the pending upgrade offer as a centred window of cards and applies the one clicked.
 * RunUpgradePicker is built to be called each frame: it returns false when there is nothing to
 * choose, the pick is made or the pause menu is open, and true when it drew the window. The offer
 * lives in the record and the last hovered card in the caller's state, so both carry over between
 * frames.
 */
#include "game/economy/UpgradePicker.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"
#include "game/economy/UpgradeOffer.h"
#include "graphics/Fonts.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "ui/ButtonSounds.h"
#include "ui/UiTexture.h"

#include <imgui.h>

#include <cstdint>
#include <string>

namespace
{
constexpr float CardWidth = 230.0f;
constexpr float CardHeight = 250.0f;
constexpr ImVec2 IconSize{190.0f, 100.0f};

// The largest card font the name fits the card in, so "Boost Cooldown" stays on its card.
const char* NameFont(const std::string& name)
{
    // Largest first, so the first fit wins. The 24 units are the 12 unit margin on both sides,
    // leaving 206 for the name.
    for (const char* font : {"KodeMono-SemiBold@30", "KodeMono-SemiBold@26"})
        if (MeasureText(font, name).x <= CardWidth - 24.0f)
            return font;
    return "KodeMono-SemiBold@20";
}

// One card; true when it was clicked.
bool DrawCard(std::size_t index, const AugmentLevel& level, bool& hovered)
{
    const std::string id = "Card_" + std::to_string(index);
    ImGui::PushID(id.c_str());
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // One selectable the size of the card takes the click; the texts and icon are then laid over
    // it by moving the cursor back.
    const bool clicked = ImGui::Selectable("##card", false, ImGuiSelectableFlags_None, ImVec2(CardWidth, CardHeight));
    // On the pad the UI library's navigation walks the cards; its focus is the hover.
    hovered = InputSystem::Get().Frame().padInUse ? ImGui::IsItemFocused() : ImGui::IsItemHovered();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 end{origin.x + CardWidth, origin.y + CardHeight};
    draw->AddRect(origin, end, hovered ? IM_COL32(120, 220, 255, 255) : IM_COL32(60, 110, 140, 255), 6.0f, 0,
                  hovered ? 3.0f : 1.5f);

    ImGui::SetCursorScreenPos(ImVec2(origin.x + 12.0f, origin.y + 10.0f));
    {
        const FontScope font(NameFont(level.name));
        ImGui::TextUnformatted(level.name.c_str());
    }
    // Centres the icon: (230 - 190) / 2 leaves 20 units on each side.
    ImGui::SetCursorScreenPos(ImVec2(origin.x + (CardWidth - IconSize.x) * 0.5f, origin.y + 60.0f));
    if (const Texture* icon = GetTexture(level.largeIconPath, 1, 1, true))
        ImGui::Image(UiTextureId(*icon), IconSize);
    ImGui::SetCursorScreenPos(ImVec2(origin.x + 12.0f, origin.y + 175.0f));
    {
        // Chosen by the displayed name, so renaming that upgrade in the balancing file also
        // changes its description's size.
        const FontScope font(level.name == "Boost Length" ? "KodeMono-SemiBold@26" : "KodeMono-SemiBold@30");
        ImGui::TextUnformatted(CardText(level.description).c_str());
    }
    ImGui::SetCursorScreenPos(ImVec2(origin.x, end.y));
    ImGui::PopID();
    return clicked;
}
}

bool RunUpgradePicker(AugmentList& record, UpgradePickerState& state)
{
    // With every kind at its highest level no card could be offered, so the pick counts as made.
    if (UpgradableTypes(record, augmentTable).empty())
    {
        optionPicked = true;
        return false;
    }
    if (optionPicked || pauseMenuOpen)
        return false;
    // The first call draws the cards; later frames find the offer already filled and keep the same
    // ones.
    if (!OfferUpgrades(record, augmentTable, augmentOptions))
    {
        optionPicked = true;
        return false;
    }

    InitButtonSounds();
    // Set on every frame with a centre pivot, so the window stays centred while it resizes to its
    // content.
    ImGui::SetNextWindowPos(ImVec2(UiWidth() * 0.5f, UiHeight() * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // The offer waits for an answer: a player on the pad is in it at once.
    if (InputSystem::Get().Frame().padInUse)
        ImGui::SetNextWindowFocus();
    ImGui::Begin("AugmentPicker", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    {
        const FontScope font("KodeMono-SemiBold@50");
        ImGui::TextUnformatted("Select an Upgrade");
    }
    std::optional<std::size_t> hoveredNow;
    std::optional<std::size_t> picked;
    // Three columns, so a fourth card starts a second row.
    if (ImGui::BeginTable("OptionsTable", 3))
    {
        for (std::size_t i = 0; i < record.options.size(); ++i)
        {
            ImGui::TableNextColumn();
            const AugmentType type = record.options[i];
            const auto augment = augmentTable.find(type);
            // The card shows the level the player would reach, one above the current one.
            const AugmentLevel& next =
                augment != augmentTable.end() ? augment->second[record.LevelOf(type) + 1] : DefaultAugmentLevel();
            bool hovered = false;
            if (DrawCard(i, next, hovered))
                picked = i;
            if (hovered)
                hoveredNow = i;
        }
        ImGui::EndTable();
    }
    ImGui::End();

    // Compared with the previous frame's card, so the sound plays once on entering a card and not
    // on every frame spent there.
    if (hoveredNow && hoveredNow != state.hoveredCard)
        buttonSounds.hover.Play();
    state.hoveredCard = hoveredNow;
    // Applied after the loop because PickUpgrade clears the options the loop walks.
    if (picked)
    {
        PickUpgrade(record, *picked);
        buttonSounds.accept.Play();
        // Forgets the old card, so the same place in the next offer sounds again.
        state.hoveredCard.reset();
    }
    // Also true on the frame of the pick itself; the next call returns false while optionPicked
    // stays set.
    return true;
}
