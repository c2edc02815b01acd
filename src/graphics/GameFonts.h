#pragma once

#include <array>
#include <string_view>

// The fonts loaded at start-up, in atlas order. A key is only a name: several keys name a
// face at another size than the key suggests. The first entry becomes the UI default.
struct GameFont
{
    std::string_view key;
    std::string_view file;
    float sizePixels;
    // The only characters drawn in this face, for the large display faces, whose every
    // glyph costs a lot of the atlas; empty: Latin-1, as for text.
    std::string_view glyphs = {};
};

// What the big counters show: sums of money ("$12,345") and countdown digits.
inline constexpr std::string_view CounterGlyphs = " $+-.,?0123456789";

namespace font_files
{
inline constexpr std::string_view Aldrich = "Assets/Font/Aldrich/Aldrich-Regular.ttf";
inline constexpr std::string_view KodeBold = "Assets/Font/Kode_Mono/static/KodeMono-Bold.ttf";
inline constexpr std::string_view KodeSemiBold = "Assets/Font/Kode_Mono/static/KodeMono-SemiBold.ttf";
}

inline constexpr std::array<GameFont, 28> GameFonts = {{
    {"PixelOperator@30", "Assets/Font/PixelOperator/PixelOperator.ttf", 30},
    {"PixelOperatorMono@28", font_files::Aldrich, 28},
    {"PixelOperatorMonoHB8@20", "Assets/Font/PixelOperator/PixelOperatorMonoHB8.ttf", 20},
    {"PixelOperatorHB8@55", "Assets/Font/PixelOperator/PixelOperatorHB8.ttf", 55},
    {"Aldrich-Regular@24", font_files::Aldrich, 24},
    {"KodeMono-Bold@200", font_files::KodeBold, 200, CounterGlyphs},
    {"KodeMono-SemiBold@50", font_files::KodeSemiBold, 50},
    {"KodeMono-SemiBold@30", font_files::KodeSemiBold, 40},
    {"KodeMono-SemiBold@20", font_files::KodeSemiBold, 30},
    {"KodeMono-SemiBold@26", font_files::KodeSemiBold, 26},
    {"LevelSelectTooltipHeader", font_files::Aldrich, 24},
    {"LevelSelectTooltipSubHeader", font_files::Aldrich, 22},
    {"LevelSelectTooltipBody", font_files::Aldrich, 18},
    {"PauseMenuHeader", font_files::Aldrich, 50},
    {"PauseMenuSubHeader", font_files::Aldrich, 32},
    {"PlayerStatsHeader", font_files::Aldrich, 40},
    {"PlayerStatsMoneySymbol", font_files::KodeBold, 35},
    {"PlayerStatsBody", font_files::Aldrich, 20},
    {"PlayerStatsMoney", font_files::KodeBold, 40},
    {"StationReadyButton", font_files::KodeBold, 64},
    {"SelectorHeader", font_files::Aldrich, 15},
    {"PlayerStatsTest", font_files::KodeSemiBold, 50},
    {"TooltipHeader", font_files::Aldrich, 32},
    {"TooltipSubHeader", font_files::Aldrich, 28},
    {"TooltipStatText", font_files::KodeSemiBold, 31},
    {"TooltipText", font_files::Aldrich, 24},
    {"TurretSelectNames", font_files::Aldrich, 26},
    {"TurretSelectNumbers", font_files::KodeSemiBold, 30},
}};
