#pragma once

// Frame state shared by every system, written by the main loop and the graphics system.
extern float deltaTime;         // seconds handed to every Update; 0 while paused
extern float unpausedDeltaTime; // the same clamped frame time, also while paused
extern bool pauseRequested;     // written by menus and the minimise handling
extern bool paused;             // pauseRequested as it stood at this frame's clock update
extern bool gameActive;         // the loop runs while this holds
extern bool firstFrame;         // true during exactly the first loop pass
extern int screenWidth;         // current framebuffer size in pixels
extern int screenHeight;

// Options bound to "Configs/Options.json".
extern float mouseSensitivity;
extern bool vSync;

// The longest step any system ever sees, so a stall never turns into a huge jump.
inline constexpr float MaxFrameTime = 0.1f;

// Restarts the frame clock: the next UpdateFrameTime measures from now.
void ResetFrameClock();

// Advances the frame clock and derives deltaTime and unpausedDeltaTime.
void UpdateFrameTime();

// The frame-time rule alone: whole microseconds of elapsed time, in seconds, clamped.
float FrameSecondsFromNanoseconds(long long elapsedNanoseconds);
