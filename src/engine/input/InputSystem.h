#pragma once

#include "engine/ISystem.h"
#include "engine/Vec2.h"
#include "engine/input/InputFrame.h"

// Reads the keyboard and mouse once per frame from Dear ImGui (which gets the window's events
// from its GLFW back-end) into the frame's input record, notes whether a modal popup is up,
// and turns the cursor into a world position.
class InputSystem : public ISystem
{
public:
    static InputSystem& Get();

    // Sticky keys: a tap released before the next poll still counts once.
    void Init() override;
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

private:
    InputSystem() = default;

    InputFrame frame;
};

// The world point under a cursor (window pixels, origin top left) on a screen of that size,
// through the current camera. A cursor or a screen size that names no point (no pointer,
// a minimised window) gives the camera's own position, so the result is always finite.
Vec2f ScreenToWorld(Vec2f cursor, int width, int height);
// The same for this frame's cursor and the current screen size.
Vec2f ScreenToWorld();
// The window pixel (origin top left) where a world point is seen through the current camera.
Vec2f WorldToScreen(Vec2f world);
