#pragma once

#include "engine/ISystem.h"
#include "engine/Vec2.h"
#include "engine/input/Bindings.h"
#include "engine/input/InputFrame.h"

#include <functional>
#include <optional>

// Reads the keyboard and mouse once per frame from Dear ImGui (which gets the window's events
// from its GLFW back-end), and the gamepad through the window library, into the frame's input
// record; makes the actions of it by the binding table; notes whether a modal popup is up,
// and turns the cursor into a world position.
class InputSystem : public ISystem
{
public:
    static InputSystem& Get();

    // Notes the modal popup and places the cursor in the world, after the camera has moved.
    void Update(float dt) override;

    // Fills the record from the UI library; the main loop calls it once per frame, right
    // after the UI frame began and before any system updates.
    void ReadFrame();
    // Reads the pad and hands it to the UI library's gamepad navigation. The main loop calls
    // it between the window back-end's new frame (which drops the gamepad flag when the first
    // joystick is no pad) and the UI library's, so the UI sees the pad in the same frame;
    // ReadFrame then takes the pad read here, or reads it itself.
    void PollPad();

    // This frame's input.
    const InputFrame& Frame() const { return frame; }
    // For tests that drive game code without the main loop, and for a scene whose pointer
    // the pad moves (the station's build cursor).
    InputFrame& MutableFrame() { return frame; }

    // True while the top-most modal popup is open; gameplay input that would act through
    // it (the mouse-wheel zoom, say) stands still.
    bool modalPopupOpen = false;
    // Turns a cursor (window pixels) into the world point under it; the game gives the
    // camera's transform. Unset, the cursor's world point is the origin.
    std::function<Vec2f(Vec2f cursor)> toWorld;
    // The first gamepad in the standard layout as it is now; unset or disconnected, no pad.
    // Polled every frame, so a pad plugged in or pulled out is taken or let go at once.
    std::function<PadState()> readPad;

    // Which controls make which action; the Controls page changes it.
    Bindings bindings = Bindings::Defaults();
    // What an on-screen hint calls an action now ("Space", or "Pad A" on the pad).
    std::string HintName(Action action) const { return bindings.HintName(action, frame.padInUse); }
    // Set while a control is being read to bind it: the game then sees no actions, nor
    // until every control held at that time is let go.
    bool bindingCapture = false;
    // Whether the pad reaches the UI library's own navigation. A scene that moves with the pad
    // itself (the station's build cursor and buttons) turns it off, so one press does not
    // act twice.
    bool uiPadNavigation = true;

private:
    InputSystem() = default;
    // The pad into the frame: its buttons' presses, whether it is in use, where it aims.
    void ReadPad();

    InputFrame frame;
    PadState padBefore;
    std::optional<PadState> polled;
    bool padInUse = false;
    bool actionsHeldBack = false;
    Vec2f lastPadAim;
};
