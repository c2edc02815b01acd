/*
 * Injects key, pointer motion, button and wheel events into the X server through XTest. The calls
 * share one display connection, opened at first use. A GLFW key code is turned into a keysym and
 * then a keycode, while buttons and wheel steps become X button numbers. XSync follows the
 * injected events, so the server has handled them by the time a call returns, though the game
 * still has to poll for them.
 */
#include "support/XInput.h"

#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// A connection of our own to the same X server; events injected here reach the game's
// window like a real device's.
Display* InputDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// GLFW and X both number letters, digits and F1 to F12 in unbroken runs, so the offset within a
// run carries over: GLFW_KEY_C is two past GLFW_KEY_A and gives XK_c. Other keys need a case of
// their own; a key without one gives NoSymbol.
KeySym KeySymFor(int key)
{
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return XK_a + (key - GLFW_KEY_A);
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return XK_0 + (key - GLFW_KEY_0);
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
        return XK_F1 + (key - GLFW_KEY_F1);
    switch (key)
    {
    case GLFW_KEY_SPACE: return XK_space;
    case GLFW_KEY_ESCAPE: return XK_Escape;
    case GLFW_KEY_ENTER: return XK_Return;
    case GLFW_KEY_TAB: return XK_Tab;
    case GLFW_KEY_BACKSPACE: return XK_BackSpace;
    case GLFW_KEY_DELETE: return XK_Delete;
    case GLFW_KEY_LEFT: return XK_Left;
    case GLFW_KEY_RIGHT: return XK_Right;
    case GLFW_KEY_UP: return XK_Up;
    case GLFW_KEY_DOWN: return XK_Down;
    case GLFW_KEY_LEFT_SHIFT: return XK_Shift_L;
    case GLFW_KEY_RIGHT_SHIFT: return XK_Shift_R;
    case GLFW_KEY_LEFT_CONTROL: return XK_Control_L;
    case GLFW_KEY_LEFT_ALT: return XK_Alt_L;
    case GLFW_KEY_SLASH: return XK_slash;
    case GLFW_KEY_MINUS: return XK_minus;
    case GLFW_KEY_EQUAL: return XK_equal;
    default: return NoSymbol;
    }
}
}

namespace xinput
{
void Key(int glfwKey, bool down)
{
    Display* display = InputDisplay();
    const KeyCode code = XKeysymToKeycode(display, KeySymFor(glfwKey));
    // XTest takes its last argument as a delay in milliseconds, and CurrentTime is zero, so the
    // event goes out at once.
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void Tap(int glfwKey)
{
    Key(glfwKey, true);
    std::this_thread::sleep_for(120ms);
    Key(glfwKey, false);
    // The pause after the release keeps a following Tap from pressing again before the game has
    // seen the key up.
    std::this_thread::sleep_for(120ms);
}

void MoveBy(int dx, int dy)
{
    Display* display = InputDisplay();
    XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
    XSync(display, False);
}

// A button other than right or middle is sent as the left one.
void Button(int glfwButton, bool down)
{
    Display* display = InputDisplay();
    // X numbers the buttons left 1, middle 2, right 3.
    const unsigned button = glfwButton == GLFW_MOUSE_BUTTON_RIGHT    ? 3u
                            : glfwButton == GLFW_MOUSE_BUTTON_MIDDLE ? 2u
                                                                     : 1u;
    XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    XSync(display, False);
}

void Wheel(int steps)
{
    Display* display = InputDisplay();
    // X reports each wheel notch as a click of button 4 (away) or 5 (toward).
    const unsigned button = steps > 0 ? 4u : 5u;
    // The sign has already chosen the button, so only the size counts here: -3 gives three clicks
    // of button 5, and 0 gives none.
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
    {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
}
}
