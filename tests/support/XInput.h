#pragma once

// Input through the X server (XTest), as a player's keyboard and mouse would give it: the
// game in this process or the real binary in another one takes it up at its next event poll.
// Keys and buttons are named by their GLFW codes.
namespace xinput
{
void Key(int glfwKey, bool down);
// Presses and releases a key, pausing between so the game sees it held for a frame or two.
void Tap(int glfwKey);
void MoveBy(int dx, int dy);
void Button(int glfwButton, bool down);
void Wheel(int steps); // positive away from the player

// The game hides and locks the system pointer and keeps a cursor of its own, moved by how far
// the mouse moves and held inside the window; each movement counts (1 + mouse sensitivity)
// times, so twice at the default sensitivity (DefaultCursorGain). This puts that cursor on a
// window pixel the way a player would: far up and left into the corner first, then across in
// steps, calling wait() after each move so the game takes it up. The system pointer is put
// back in the window's middle only when the game reads its events, so the steps are short
// enough that several made within one slow frame still stay on the screen.
constexpr int DefaultCursorGain = 2;

template <typename Wait>
void PointAt(int x, int y, Wait wait, int gain = DefaultCursorGain)
{
    for (int i = 0; i < 4; ++i)
    {
        MoveBy(-600, -400);
        wait();
    }
    // Mouse movement still to make.
    int mx = (x + gain / 2) / gain;
    int my = (y + gain / 2) / gain;
    while (mx > 0 || my > 0)
    {
        const int dx = mx < 150 ? mx : 150;
        const int dy = my < 100 ? my : 100;
        MoveBy(dx, dy);
        wait();
        mx -= dx;
        my -= dy;
    }
}

// The same for the real binary, in two movements: the game reads the mouse's raw motion,
// which the screen's edges do not stop, and holds its own cursor inside the window, so one
// long movement puts the cursor in the top left corner and a second one on the pixel. Each
// movement needs a frame of its own (within one frame the two would add up): wait() must
// outlast the game's slowest frame.
template <typename Wait>
void JumpTo(int x, int y, Wait wait, int gain = DefaultCursorGain)
{
    MoveBy(-8000, -8000);
    wait();
    MoveBy((x + gain / 2) / gain, (y + gain / 2) / gain);
    wait();
}
}
