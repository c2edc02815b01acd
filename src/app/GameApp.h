#pragma once

#include "app/Engine.h"

#include <optional>

// The game's process lifetime: start-up, the main loop one pass at a time, and shut-down.
// The entry point runs it whole; the test harness steps it frame by frame.
class GameApp
{
public:
    // Called between the frame's drawing and the buffer swap, while the finished frame is
    // still in the back buffer (the test harness reads pixels there).
    using FrameHook = void (*)(void* user);

    // Before Startup: the game runs without a window or a GL context, every frame the given
    // number of seconds long and drawing nothing, as fast as the machine allows. Input comes
    // through the UI library's event queue (AddKeyEvent and the like).
    void SetHeadless(float frameSeconds);
    bool Headless() const { return headlessStep > 0.0f; }

    // Runs start-up; returns 0 when the loop may begin, else the process exit code.
    int Startup();
    // Whether the loop goes on: the window was not asked to close and the game is active.
    bool Running() const;
    // One pass of the main loop.
    void RunFrame();
    // The shut-down sequence; safe to call more than once.
    void Shutdown();

    // Start-up, loop and shut-down; the process exit code.
    int Run();

    void SetBeforeSwapHook(FrameHook hook, void* user);
    // With a window: every frame advances the game's clock, and the UI library's, by exactly
    // this many seconds instead of the time that passed (0: the clock, as for a player). For
    // tests that wait for game time, which then takes as many frames on any machine.
    void SetFixedFrameTime(float seconds);

private:
    // Scales this frame's mouse movement by the sensitivity and keeps the cursor on the window.
    void MoveGameCursor();
    // One pass of the loop without a window: a fixed step, nothing drawn.
    void RunHeadlessFrame();
    // Sets uiScale for this frame from the option and the monitor, and makes the fonts
    // again when it changed; between frames.
    void FollowUiScale();
    // Lays the UI library's frame out in points: its screen, the pixels per point and the
    // mouse events of this frame, which the window system gives in pixels.
    void UiFrameInPoints();

    std::optional<Engine> engine;
    FrameHook beforeSwap = nullptr;
    void* beforeSwapUser = nullptr;
    bool uiStarted = false;
    float headlessStep = 0.0f; // 0: a window, the real clock
    float fixedStep = 0.0f;    // 0: the real clock
    float fontsScale = 1.0f;   // the UI scale the fonts were made for
    int monitorLines = 0;      // the monitor's height, read again when the window's size changes
    int monitorReadAtWidth = -1;
    int monitorReadAtHeight = -1;
};
