#pragma once

#include "engine/ISystem.h"
#include "engine/Vec2.h"
#include "engine/input/InputFrame.h"

#include <functional>

// Reads the keyboard and mouse once per frame from Dear ImGui (which gets the window's events
// from its GLFW back-end) into the frame's input record, notes whether a modal popup is up,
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

    // This frame's input.
    const InputFrame& Frame() const { return frame; }
    // For tests that drive game code without the main loop.
    InputFrame& MutableFrame() { return frame; }

    // True while the top-most modal popup is open; gameplay input that would act through
    // it (the mouse-wheel zoom, say) stands still.
    bool modalPopupOpen = false;
    // Turns a cursor (window pixels) into the world point under it; the game gives the
    // camera's transform. Unset, the cursor's world point is the origin.
    std::function<Vec2f(Vec2f cursor)> toWorld;

private:
    InputSystem() = default;

    InputFrame frame;
};
