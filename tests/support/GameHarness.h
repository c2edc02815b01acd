#pragma once

#include "app/GameApp.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The real game in this process, on the (virtual) display: start it, step frames, feed
// keyboard and mouse input through the X server exactly as a player's devices would, read
// the trace log and the pixels of the finished frame.
class GameHarness
{
public:
    struct Image
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;          // top row first
        std::uint32_t Pixel(int x, int y) const; // 0xRRGGBBAA
        bool WritePng(const std::string& path) const;
        // Saves the image under this name in the folder $QUILLANE_SCREENSHOTS names, when
        // it is set, for a person to look at.
        void Keep(const std::string& name) const;
    };

    // Where the game is once started. The logos react to any key by opening the main menu,
    // which clears the world; most tests build a world of their own in the empty sandbox
    // scene instead.
    enum class Opening
    {
        Sandbox,
        Logos,
    };

    explicit GameHarness(Opening opening = Opening::Sandbox);
    ~GameHarness();

    // Runs the game's start-up; returns its exit code (0 when the loop may run). Frames are
    // read back pixel for pixel, so the decorative screen effects (scanlines, waves, colour
    // fringes) start switched off; a test that wants them turns them on.
    int Start();
    // The current camera at zoom 1, where a world unit spans windowScale pixels, whatever zoom
    // the shipped cameras start at: for the tests that look for world points on screen.
    static void ViewAtUnitZoom();
    // Runs frames whose drawing fills a single pixel: everything but the picture is real.
    void StepFrames(int count);
    // Runs such frames until this many seconds of game time have passed, each frame a fixed
    // thirtieth of a second of it: the same frames on any machine, as fast as it draws them.
    // RunUntil stops early once done() holds, and says whether it did.
    void RunFor(float gameSeconds);
    bool RunUntil(float gameSeconds, const std::function<bool()>& done);
    // Steps one frame drawn whole and returns it, read back before the buffer swap.
    Image CaptureFrame();
    // Steps one frame and keeps it as Image::Keep does. Only a frame that is kept is drawn
    // whole: a picture for a person costs a test nothing when no one asked for pictures.
    void KeepFrame(const std::string& name);
    void Stop();

    GameApp& App() { return app; }

    std::string TraceLog() const;
    std::vector<std::string> TraceLines() const;

    // Input through the X server (XTest), taken up by the next frame's event poll.
    void KeyDown(int glfwKey);
    void KeyUp(int glfwKey);
    // The game's own cursor onto a window pixel, as a player's mouse would move it there.
    void PointAt(int x, int y);
    void MoveMouseBy(int dx, int dy); // relative, as a physical mouse moves
    void MouseButton(int glfwButton, bool down);
    void MouseWheel(int steps); // positive away from the player

private:
    static void Capture(void* self);

    GameApp app;
    Opening opening;
    bool started = false;
    Image captured;
};
