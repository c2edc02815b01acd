#pragma once

#include "engine/Vec2.h"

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

// What the keyboard and mouse did in one frame. The input system reads it from the UI
// library once, at the start of the frame; game code reads only this, and tests may fill it
// themselves.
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

    bool Down(Key key) const { return down[Index(key)]; }
    bool Pressed(Key key) const { return pressed[Index(key)]; }
    bool Repeated(Key key) const { return repeated[Index(key)]; }
    bool Released(Key key) const { return released[Index(key)]; }
    bool MouseDown(MouseButton b) const { return mouseDown[Index(b)]; }
    bool MouseClicked(MouseButton b) const { return mouseClicked[Index(b)]; }
    bool MouseReleased(MouseButton b) const { return mouseReleased[Index(b)]; }
    // The mouse acts on the game, not on a menu or button.
    bool MouseFree() const { return !uiWantsMouse && !pointerOverUi; }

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

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
};
