#pragma once

#include "engine/ISystem.h"
#include "engine/Vec2.h"

// Keys and buttons are read straight from Dear ImGui, which gets the window's events from
// its GLFW back-end; this system only prepares the window, notes each frame whether a
// modal popup is up, and turns the cursor into a world position.
class InputSystem : public ISystem
{
public:
    static InputSystem& Get();

    // Sticky keys: a tap released before the next poll still counts once.
    void Init() override;
    void Update(float dt) override;

    // True while the top-most modal popup is open; gameplay input that would act through
    // it (the mouse-wheel zoom, say) stands still.
    bool modalPopupOpen = false;

private:
    InputSystem() = default;
};

// The world point under a cursor (window pixels, origin top left) on a screen of that size,
// through the current camera. A cursor or a screen size that names no point (no pointer,
// a minimised window) gives the camera's own position, so the result is always finite.
Vec2f ScreenToWorld(Vec2f cursor, int width, int height);
// The same for the UI library's cursor and the current screen size.
Vec2f ScreenToWorld();
