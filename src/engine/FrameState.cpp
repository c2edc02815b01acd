/*
 * Keeps the frame clock, pause state and display settings as globals. Pause requests take effect
 * only when UpdateFrameTime or AdvanceFrameTime copies pauseRequested into paused, so a request
 * made mid-frame leaves the current deltaTime alone.
 */
#include "engine/FrameState.h"

#include <algorithm>
#include <chrono>

float deltaTime = 0.0f;
float unpausedDeltaTime = 0.0f;
bool pauseRequested = false;
bool paused = false;
bool gameActive = true;
bool firstFrame = true;
int screenWidth = 0;
int screenHeight = 0;
float uiScale = 1.0f;
float mouseSensitivity = 1.0f;
bool vSync = true;

namespace
{
// Starts at zero, so without a ResetFrameClock first, the first UpdateFrameTime measures from the
// clock's own epoch.
long long lastReading = 0;
unsigned pauseRequests = 0; // PauseRequester bits

long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}

float UiWidth()
{
    return static_cast<float>(screenWidth) / uiScale;
}

float UiHeight()
{
    return static_cast<float>(screenHeight) / uiScale;
}

void RequestPause(PauseRequester who, bool wants)
{
    const unsigned bit = static_cast<unsigned>(who);
    // Each requester clears just its own bit: with bits 1 and 2 set, dropping 1 leaves 2 and the
    // pause stays requested.
    pauseRequests = wants ? pauseRequests | bit : pauseRequests & ~bit;
    pauseRequested = pauseRequests != 0;
}

bool PauseRequestedBy(PauseRequester who)
{
    return (pauseRequests & static_cast<unsigned>(who)) != 0;
}

void ClearPauseRequests()
{
    pauseRequests = 0;
    pauseRequested = false;
}

void ResetFrameClock()
{
    lastReading = SteadyNanoseconds();
}

float FrameSecondsFromNanoseconds(long long elapsedNanoseconds)
{
    // The integer division drops what is below a microsecond: 16666999 ns becomes 16666, then
    // 0.016666 s.
    const float seconds = static_cast<float>(elapsedNanoseconds / 1000) / 1000000.0f;
    return std::min(seconds, MaxFrameTime);
}

void UpdateFrameTime()
{
    paused = pauseRequested;
    const long long now = SteadyNanoseconds();
    unpausedDeltaTime = FrameSecondsFromNanoseconds(now - lastReading);
    lastReading = now;
    deltaTime = paused ? 0.0f : unpausedDeltaTime;
}

void AdvanceFrameTime(float seconds)
{
    paused = pauseRequested;
    // A negative step becomes 0. lastReading is untouched, so a later UpdateFrameTime still counts
    // from the last real reading.
    unpausedDeltaTime = std::clamp(seconds, 0.0f, MaxFrameTime);
    deltaTime = paused ? 0.0f : unpausedDeltaTime;
}
