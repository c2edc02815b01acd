/*
 * Builds the button looks in code, each call returning a fresh style that the caller may alter
 * without touching other buttons. The menu and station looks set all their values themselves,
 * while the pause looks start from one shared base and add what differs. A colour left unset stays
 * fully transparent.
 */
#include "ui/ButtonStyles.h"

ButtonStyle MenuButtonStyle()
{
    ButtonStyle style;
    style.borderStroke = 2.0f;
    style.borderCornerRadius = 6.0f;
    style.fillColor = {0.03f, 0.07f, 0.13f, 0.78f};
    style.fillHoverColor = {0.06f, 0.2f, 0.28f, 0.9f};
    // The fill grows lighter and more opaque from idle to hover to pressed, which is why the
    // pressed label below turns dark.
    style.fillClickedColor = {0.12f, 0.42f, 0.5f, 0.95f};
    style.borderColor = {0.21f, 0.84f, 0.91f, 0.55f};
    style.borderHoverColor = {0.45f, 0.95f, 1.0f, 1.0f};
    style.borderClickedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    style.textColor = {0.85f, 0.95f, 1.0f, 1.0f};
    style.textHoverColor = {1.0f, 1.0f, 1.0f, 1.0f};
    style.textClickedColor = {0.05f, 0.1f, 0.15f, 1.0f};
    style.fontID = "PixelOperatorMono@28";
    return style;
}

ButtonStyle ReadyButtonStyle()
{
    ButtonStyle style;
    style.borderStroke = 3.0f;
    style.borderCornerRadius = 8.0f;
    style.fillColor = {0.02f, 0.16f, 0.1f, 0.88f};
    style.fillHoverColor = {0.05f, 0.42f, 0.22f, 0.95f};
    style.fillClickedColor = {0.45f, 1.0f, 0.6f, 1.0f};
    style.borderColor = {0.2f, 0.95f, 0.5f, 0.8f};
    style.borderHoverColor = {0.6f, 1.0f, 0.75f, 1.0f};
    style.borderClickedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    style.textColor = {0.55f, 1.0f, 0.7f, 1.0f};
    style.textHoverColor = {1.0f, 1.0f, 1.0f, 1.0f};
    style.textClickedColor = {0.02f, 0.12f, 0.06f, 1.0f};
    style.fontID = "StationReadyButton";
    return style;
}

// Stroke, corner radius and font equal those of the ready look, so switching between the two
// changes colours only. Hovered and pressed share their colours, so a press gives no visible
// answer.
ButtonStyle NotReadyButtonStyle()
{
    ButtonStyle style;
    style.borderStroke = 3.0f;
    style.borderCornerRadius = 8.0f;
    style.fillColor = {0.12f, 0.03f, 0.05f, 0.85f};
    style.fillHoverColor = {0.2f, 0.04f, 0.07f, 0.9f};
    style.fillClickedColor = {0.2f, 0.04f, 0.07f, 0.9f};
    style.borderColor = {0.75f, 0.16f, 0.22f, 0.7f};
    style.borderHoverColor = {1.0f, 0.28f, 0.28f, 1.0f};
    style.borderClickedColor = {1.0f, 0.28f, 0.28f, 1.0f};
    style.textColor = {0.55f, 0.4f, 0.45f, 1.0f};
    style.textHoverColor = {0.75f, 0.55f, 0.6f, 1.0f};
    style.textClickedColor = {0.75f, 0.55f, 0.6f, 1.0f};
    style.fontID = "StationReadyButton";
    return style;
}

namespace
{
constexpr Color PauseGlass{0.0f, 0.0f, 0.0f, 0.588f};
constexpr Color PauseMagenta{1.0f, 0.0f, 0.898f, 1.0f};
constexpr Color PauseViolet{0.7412f, 0.0f, 1.0f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// Sets only the frame's shape, the font and the idle and hover fills. The caller must still give
// the pressed fill and all border and text colours, or those parts stay invisible.
ButtonStyle PauseBase()
{
    ButtonStyle style;
    style.borderStroke = 1.0f;
    style.borderCornerRadius = 1.0f;
    // Hovering leaves the fill alone, so the border and label have to show it.
    style.fillColor = style.fillHoverColor = PauseGlass;
    style.fontID = "KodeMono-SemiBold@30";
    return style;
}
}

ButtonStyle PauseNormalStyle()
{
    ButtonStyle style = PauseBase();
    style.fillClickedColor = White;
    // Zero alpha hides the frame until the mouse arrives, while its stroke width stays the same.
    style.borderColor = ClearWhite;
    style.borderHoverColor = style.borderClickedColor = White;
    style.textColor = {0.5373f, 0.5059f, 0.5059f, 1.0f};
    style.textHoverColor = style.textClickedColor = White;
    return style;
}

ButtonStyle PauseSelectedStyle()
{
    ButtonStyle style = PauseBase();
    // While pressed, fill, border and label are all magenta, so the button shows as one solid
    // block.
    style.fillClickedColor = PauseMagenta;
    style.borderColor = style.borderHoverColor = style.borderClickedColor = PauseMagenta;
    style.textColor = White;
    style.textHoverColor = style.textClickedColor = PauseMagenta;
    return style;
}

ButtonStyle PauseQuestionStyle()
{
    ButtonStyle style = PauseBase();
    // Replaces the base's radius of 1 with square corners.
    style.borderCornerRadius = 0.0f;
    style.fillClickedColor = PauseViolet;
    style.borderColor = ClearWhite;
    style.borderHoverColor = White;
    style.borderClickedColor = ClearWhite;
    style.textColor = style.textHoverColor = White;
    // Black keeps the label readable on the violet fill.
    style.textClickedColor = {0.0f, 0.0f, 0.0f, 1.0f};
    return style;
}
