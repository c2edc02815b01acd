#pragma once

#include "engine/Vec2.h"
#include "engine/input/Action.h"

#include <array>
#include <bitset>
#include <cstddef>

// The keys the game reads.
enum class Key : int
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    Slash,
    // Keys the game does not read by default, for the player's own bindings.
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Comma,
    Period,
    Semicolon,
    Apostrophe,
    Minus,
    Equal,
    LeftBracket,
    RightBracket,
    Backslash,
    GraveAccent,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    Count
};
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

// Mouse buttons as the game numbers them.
enum class MouseButton : int
{
    Left = 0,
    Right = 1,
    Middle = 2,
};
inline constexpr std::size_t MouseButtonCount = 3;

// A gamepad in the standard layout (buttons and axes in the window library's gamepad order).
inline constexpr std::size_t PadButtonCount = 15; // A B X Y, LB RB, Back Start Guide, sticks, d-pad
inline constexpr std::size_t PadAxisCount = 6;    // left x y, right x y, left and right trigger

// The standard pad's buttons and axes by name, in the window library's order.
namespace pad
{
inline constexpr std::size_t A = 0, B = 1, X = 2, Y = 3, LB = 4, RB = 5, Back = 6, Start = 7;
inline constexpr std::size_t DpadUp = 11, DpadRight = 12, DpadDown = 13, DpadLeft = 14;
inline constexpr std::size_t LeftX = 0, LeftY = 1, LeftTrigger = 4, RightTrigger = 5;
}

struct PadState
{
    bool connected = false;
    std::bitset<PadButtonCount> down;
    std::array<float, PadAxisCount> axes{0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -1.0f}; // triggers rest at -1
};

// What the keyboard, mouse and gamepad did in one frame, and the actions they make. The
// input system reads it once, at the start of the frame; game code reads only this, and
// tests may fill it themselves.
struct InputFrame
{
    std::bitset<KeyCount> down;     // held
    std::bitset<KeyCount> pressed;  // went down this frame
    std::bitset<KeyCount> repeated; // went down this frame, or repeats while held
    std::bitset<KeyCount> released; // came up this frame

    bool mouseDown[MouseButtonCount] = {};
    bool mouseClicked[MouseButtonCount] = {};  // went down this frame
    bool mouseReleased[MouseButtonCount] = {}; // came up this frame
    float wheel = 0.0f;                        // steps this frame, positive away from the player

    Vec2f cursor;      // window pixels, top left origin; what the UI library reports
    Vec2f cursorWorld; // the world point under the cursor once the camera has moved this frame
    bool pointerInWindow = false;

    bool uiWantsKeyboard = false;  // a text field or window of the UI has the keyboard
    bool uiWantsMouse = false;     // the UI has the mouse (a click there is the UI's)
    bool pointerOverUi = false;    // the pointer is over a UI window
    bool devWindowFocused = false; // the developer cheat window has keyboard focus

    PadState pad;
    PadState padPrevious;  // as the frame before saw it, for presses of sticks and triggers
    bool padInUse = false; // the pad, not the keyboard or mouse, was used last
    // The right stick, past its dead zone, as a point on the screen (window pixels) the
    // turrets aim at; padAiming while the stick is pushed.
    bool padAiming = false;
    Vec2f padAimCursor;

    // The actions the bindings made of all that (Bindings::Resolve).
    std::bitset<ActionCount> actionDown;
    std::bitset<ActionCount> actionPressed;
    std::bitset<ActionCount> actionRepeated;
    std::bitset<ActionCount> actionReleased;
    std::array<float, ActionCount> actionValues{}; // 0 to 1: 1 for a key, part way for a stick

    bool Down(Key key) const { return down[Index(key)]; }
    bool Pressed(Key key) const { return pressed[Index(key)]; }
    bool Repeated(Key key) const { return repeated[Index(key)]; }
    bool Released(Key key) const { return released[Index(key)]; }
    bool MouseDown(MouseButton b) const { return mouseDown[Index(b)]; }
    bool MouseClicked(MouseButton b) const { return mouseClicked[Index(b)]; }
    bool MouseReleased(MouseButton b) const { return mouseReleased[Index(b)]; }
    // The mouse acts on the game, not on a menu or button.
    bool MouseFree() const { return !uiWantsMouse && !pointerOverUi; }
    bool CtrlHeld() const { return Down(Key::LeftCtrl) || Down(Key::RightCtrl); }
    // A pad button that went down this frame.
    bool PadPressed(std::size_t button) const { return pad.down[button] && !padPrevious.down[button]; }

    bool Down(Action a) const { return actionDown[IndexOf(a)]; }
    bool Pressed(Action a) const { return actionPressed[IndexOf(a)]; }
    bool Repeated(Action a) const { return actionRepeated[IndexOf(a)]; }
    bool Released(Action a) const { return actionReleased[IndexOf(a)]; }
    float Value(Action a) const { return actionValues[IndexOf(a)]; }

    // Sets a key as held and, with pressed, as going down this frame (for tests).
    void Hold(Key key, bool justPressed = false)
    {
        down.set(Index(key));
        if (justPressed)
        {
            pressed.set(Index(key));
            repeated.set(Index(key));
        }
    }

    // Sets an action as held and, with pressed, as asked for this frame (for tests).
    void HoldAction(Action a, bool justPressed = false)
    {
        actionDown.set(IndexOf(a));
        actionValues[IndexOf(a)] = 1.0f;
        if (justPressed)
        {
            actionPressed.set(IndexOf(a));
            actionRepeated.set(IndexOf(a));
        }
    }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
};
