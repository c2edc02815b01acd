/*
 * Builds the looks of the menu, ready and pause buttons. The menu and ready looks pass all their
 * colours through Framed in one call, while the pause looks start from PauseBase and set the
 * colours it leaves out. Each function returns a new style by value, so a caller can alter its
 * copy without affecting other buttons.
 */
#include "ui/ButtonStyles.h"

namespace
{
// A part of a button (its fill, border or text) at rest, under the mouse and pressed.
struct Lit
{
    Color rest, hover, clicked;
};

// Spreads the three parts over the style's nine colours. Fill, border and text share one type, so
// swapping two of them still compiles and only shows on screen.
ButtonStyle Framed(float stroke, float cornerRadius, const Lit& fill, const Lit& border, const Lit& text,
                   const char* fontID)
{
    ButtonStyle style;
    style.borderStroke = stroke;
    style.borderCornerRadius = cornerRadius;
    style.fillColor = fill.rest;
    style.fillHoverColor = fill.hover;
    style.fillClickedColor = fill.clicked;
    style.borderColor = border.rest;
    style.borderHoverColor = border.hover;
    style.borderClickedColor = border.clicked;
    style.textColor = text.rest;
    style.textHoverColor = text.hover;
    style.textClickedColor = text.clicked;
    style.fontID = fontID;
    return style;
}
}

// Pressing turns the text dark, because the fill is at its brightest then.
ButtonStyle MenuButtonStyle()
{
    return Framed(2.0f, 6.0f, {{0.03f, 0.07f, 0.13f, 0.78f}, {0.06f, 0.2f, 0.28f, 0.9f}, {0.12f, 0.42f, 0.5f, 0.95f}},
                  {{0.21f, 0.84f, 0.91f, 0.55f}, {0.45f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
                  {{0.85f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.05f, 0.1f, 0.15f, 1.0f}},
                  "PixelOperatorMono@28");
}

ButtonStyle ReadyButtonStyle()
{
    return Framed(3.0f, 8.0f, {{0.02f, 0.16f, 0.1f, 0.88f}, {0.05f, 0.42f, 0.22f, 0.95f}, {0.45f, 1.0f, 0.6f, 1.0f}},
                  {{0.2f, 0.95f, 0.5f, 0.8f}, {0.6f, 1.0f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
                  {{0.55f, 1.0f, 0.7f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.02f, 0.12f, 0.06f, 1.0f}},
                  "StationReadyButton");
}

// Stroke, corner radius and font match ReadyButtonStyle, so switching between the two changes only
// the colours.
ButtonStyle NotReadyButtonStyle()
{
    // Pressing an unready key changes nothing, so it stays as it looks under the mouse.
    constexpr Color fillHover{0.2f, 0.04f, 0.07f, 0.9f};
    constexpr Color borderHover{1.0f, 0.28f, 0.28f, 1.0f};
    constexpr Color textHover{0.75f, 0.55f, 0.6f, 1.0f};
    return Framed(3.0f, 8.0f, {{0.12f, 0.03f, 0.05f, 0.85f}, fillHover, fillHover},
                  {{0.75f, 0.16f, 0.22f, 0.7f}, borderHover, borderHover},
                  {{0.55f, 0.4f, 0.45f, 1.0f}, textHover, textHover}, "StationReadyButton");
}

namespace
{
constexpr Color PauseGlass{0.0f, 0.0f, 0.0f, 0.588f};
constexpr Color PauseMagenta{1.0f, 0.0f, 0.898f, 1.0f};
constexpr Color PauseViolet{0.7412f, 0.0f, 1.0f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
// Alpha 0 hides a border while its stroke width stays the same in every state.
constexpr Color ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// What the pause looks share. The pressed fill and all border and text colours are still fully
// transparent here, so each look has to set those seven itself or that part stays invisible.
ButtonStyle PauseBase()
{
    ButtonStyle style;
    style.borderStroke = 1.0f;
    style.borderCornerRadius = 1.0f;
    style.fillColor = style.fillHoverColor = PauseGlass;
    style.fontID = "KodeMono-SemiBold@30";
    return style;
}
}

ButtonStyle PauseNormalStyle()
{
    ButtonStyle style = PauseBase();
    style.fillClickedColor = White;
    style.borderColor = ClearWhite;
    style.borderHoverColor = style.borderClickedColor = White;
    style.textColor = {0.5373f, 0.5059f, 0.5059f, 1.0f};
    style.textHoverColor = style.textClickedColor = White;
    return style;
}

// The border is magenta even at rest, which sets the selected entry apart from a normal one, whose
// border appears only under the mouse.
ButtonStyle PauseSelectedStyle()
{
    ButtonStyle style = PauseBase();
    style.fillClickedColor = PauseMagenta;
    style.borderColor = style.borderHoverColor = style.borderClickedColor = PauseMagenta;
    style.textColor = White;
    style.textHoverColor = style.textClickedColor = PauseMagenta;
    return style;
}

ButtonStyle PauseQuestionStyle()
{
    ButtonStyle style = PauseBase();
    // Square corners replace the base's radius of 1.
    style.borderCornerRadius = 0.0f;
    style.fillClickedColor = PauseViolet;
    style.borderColor = ClearWhite;
    style.borderHoverColor = White;
    // The border shows only while hovered; when pressed, the violet fill stands alone with black
    // text on it.
    style.borderClickedColor = ClearWhite;
    style.textColor = style.textHoverColor = White;
    style.textClickedColor = {0.0f, 0.0f, 0.0f, 1.0f};
    return style;
}
