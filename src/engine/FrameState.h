#pragma once

// Frame state shared by every system, written by the main loop and the graphics system.
extern float deltaTime;         // seconds handed to every Update; 0 while paused
extern float unpausedDeltaTime; // the same clamped frame time, also while paused
extern bool pauseRequested;     // whether anyone asks for the pause (RequestPause)
extern bool paused;             // pauseRequested as it stood at this frame's clock update
extern bool gameActive;         // the loop runs while this holds
extern bool firstFrame;         // true during exactly the first loop pass
extern int screenWidth;         // current framebuffer size in pixels
extern int screenHeight;
// Pixels per UI point: every UI element, window and font is laid out in points, on a UI
// screen of UiWidth() × UiHeight() points, and drawn uiScale pixels to the point.
extern float uiScale;

// The UI's screen in points: the framebuffer's size over uiScale.
float UiWidth();
float UiHeight();

// Options bound to "Configs/Options.json".
extern float mouseSensitivity;
extern bool vSync;

// The longest step any system ever sees, so a stall never turns into a huge jump.
inline constexpr float MaxFrameTime = 0.1f;

// Who asks for the game to hold still. It is paused while any of them asks, so one of them
// letting go never undoes another's request, and asking twice is asking once.
enum class PauseRequester : unsigned
{
    PauseMenu = 1u << 0,     // open (a minimised window opens it too)
    TutorialIntro = 1u << 1, // the tutorial flight shows where to fly
    TutorialText = 1u << 2,  // a tutorial text waits for Space
};

// Records whether this requester wants the pause; pauseRequested follows from all of them.
void RequestPause(PauseRequester who, bool wants);
// Whether this requester asks for the pause now.
bool PauseRequestedBy(PauseRequester who);
// Drops every request: the game runs again from the next frame.
void ClearPauseRequests();

// Restarts the frame clock: the next UpdateFrameTime measures from now.
void ResetFrameClock();

// Advances the frame clock and derives deltaTime and unpausedDeltaTime.
void UpdateFrameTime();
// The same for a frame of the given length, whatever the clock says: a fixed time step.
void AdvanceFrameTime(float seconds);

// The frame-time rule alone: whole microseconds of elapsed time, in seconds, clamped.
float FrameSecondsFromNanoseconds(long long elapsedNanoseconds);
