/*
 * Draws the list of picked upgrades with ImGui. The loop walks the record's levels, looks each one
 * up in the table passed in, and lays out a bordered card from the screen position where its table
 * cell starts. Every offset inside a card is taken from that corner, and the count of drawn cards
 * decides whether the empty message appears.
 */
#include "game/economy/AcquiredUpgrades.h"

#include "game/economy/UpgradeOffer.h"
#include "graphics/Fonts.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "ui/UiTexture.h"

#include <imgui.h>

#include <string>

namespace
{
constexpr ImVec2 SmallIconSize{153.0f, 100.0f};
constexpr float RowCardHeight = 112.0f;
}

void DrawAcquiredUpgrades(const AugmentList& record, const AugmentTable& table, float scale)
{
    const ImVec2 iconSize{SmallIconSize.x * scale, SmallIconSize.y * scale};
    const float cardHeight = RowCardHeight * scale;
    {
        const FontScope font("KodeMono-SemiBold@50");
        ImGui::TextUnformatted("Acquired Upgrades");
    }
    ImGui::Spacing();
    // Numbers the cards that are really drawn, so skipped kinds leave no gap in the ids.
    std::size_t shown = 0;
    if (ImGui::BeginTable("AcquiredUpgradesTable", 2, ImGuiTableFlags_SizingStretchSame))
    {
        for (const auto& [type, level] : record.levels)
        {
            // A list read from a save also holds kinds at level 0, because the writer lists the
            // whole balancing table.
            if (level < 1)
                continue;
            const auto augment = table.find(type);
            // A kind missing from the table still gets a card, with the neutral record's
            // placeholder texts.
            const AugmentLevel& picked = augment != table.end() ? augment->second[level] : DefaultAugmentLevel();
            ImGui::TableNextColumn();
            const std::string id = "AcquiredCard_" + std::to_string(shown++);
            ImGui::PushID(id.c_str());
            const ImVec2 origin = ImGui::GetCursorScreenPos();
            const float width = ImGui::GetContentRegionAvail().x;
            ImGui::GetWindowDrawList()->AddRect(origin, ImVec2(origin.x + width, origin.y + cardHeight),
                                                IM_COL32(255, 0, 229, 160), 2.0f, 0, 1.0f);
            ImGui::SetCursorScreenPos(ImVec2(origin.x + 6.0f * scale, origin.y + 6.0f * scale));
            if (const Texture* icon =
                    picked.smallIconPath.empty() ? nullptr : GetTexture(picked.smallIconPath, 1, 1, true))
                ImGui::Image(UiTextureId(*icon), iconSize);
            else
                ImGui::Dummy(iconSize);
            // Measured from the card's corner, so the text starts 169 units in at scale 1 (153 +
            // 16) with or without an icon.
            ImGui::SetCursorScreenPos(ImVec2(origin.x + iconSize.x + 16.0f * scale, origin.y + 8.0f * scale));
            ImGui::BeginGroup();
            {
                const FontScope font("KodeMono-SemiBold@30");
                ImGui::TextUnformatted(picked.name.c_str());
            }
            {
                const FontScope font("KodeMono-SemiBold@20");
                // ImGui wants the wrap position relative to the window, hence the subtraction of
                // the window's screen position.
                ImGui::PushTextWrapPos(origin.x + width - 8.0f * scale - ImGui::GetWindowPos().x);
                ImGui::TextUnformatted(CardText(picked.description).c_str());
                ImGui::PopTextWrapPos();
            }
            ImGui::EndGroup();
            ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + cardHeight + 6.0f * scale));
            // Moving the cursor alone does not reliably grow the table row; this empty item does,
            // giving 118 units per card at scale 1.
            ImGui::Dummy(ImVec2(width, 0.0f));
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    if (shown == 0)
    {
        const FontScope font("KodeMono-SemiBold@30");
        // Wider than the page: it wraps rather than run past the page's edge.
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextDisabled("No upgrades yet: each delivery offers one at the station.");
        ImGui::PopTextWrapPos();
    }
}
