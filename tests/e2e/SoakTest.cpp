// The game under a long stream of random keys, mouse movement, clicks and wheel turns, as a
// player mashing every control would give them, across the station, the map and flights.
// The game must not crash or trip a sanitizer, and once it has seen each scene its live
// memory must stay flat: a frame that keeps what it allocates shows here within a few
// thousand frames.
//
// QUILLANE_SOAK_FRAMES sets the length (default 1500 frames, three station visits, a few
// minutes under the sanitizers); QUILLANE_SOAK_SEED the input stream.
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/ShutdownSignals.h"
#include "game/scenes/SceneFlow.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator, which stands in for malloc, counts what it holds; this
// compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr double Megabyte = 1024.0 * 1024.0;

// Bytes the program holds from the heap right now (the GL driver's share included).
double LiveHeapMegabytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / Megabyte;
#elif defined(__GLIBC__)
    return static_cast<double>(mallinfo2().uordblks) / Megabyte;
#else
    return 0.0;
#endif
}

// Every key some scene reads, and a few none does.
constexpr int SoakKeys[] = {
    GLFW_KEY_W,      GLFW_KEY_A,     GLFW_KEY_S,         GLFW_KEY_D,          GLFW_KEY_Q,
    GLFW_KEY_E,      GLFW_KEY_R,     GLFW_KEY_F,         GLFW_KEY_Z,          GLFW_KEY_K,
    GLFW_KEY_SPACE,  GLFW_KEY_ENTER, GLFW_KEY_BACKSPACE, GLFW_KEY_ESCAPE,     GLFW_KEY_TAB,
    GLFW_KEY_1,      GLFW_KEY_2,     GLFW_KEY_3,         GLFW_KEY_4,          GLFW_KEY_5,
    GLFW_KEY_9,      GLFW_KEY_0,     GLFW_KEY_SLASH,     GLFW_KEY_LEFT_SHIFT, GLFW_KEY_LEFT_CONTROL,
    GLFW_KEY_DELETE, GLFW_KEY_UP,    GLFW_KEY_LEFT,      GLFW_KEY_F1};

// One stretch of the soak: the scene it forces, then random input for its frames.
using SceneSwitch = void (*)();
struct Stretch
{
    const char* scene;
    SceneSwitch enter;
};
constexpr Stretch Stretches[] = {
    {"station", &SwitchToStation},
    {"map", &SwitchToLevelSelect},
    {"flight", &SwitchToTransport},
};
constexpr int StretchFrames = 200;
}

TEST(Soak, RandomInputAcrossTheStationTheMapAndFlights)
{
    const long frames = EnvOr("QUILLANE_SOAK_FRAMES", 1500);
    std::mt19937 random(static_cast<std::uint32_t>(EnvOr("QUILLANE_SOAK_SEED", 20261215)));
    GameHarness game(GameHarness::Opening::Logos);
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(3);

    std::set<int> held, heldButtons;
    int quits = 0;
    std::set<SceneKind> seen;
    // Sampled when each station stretch is half done, so like is compared with like.
    struct Sample
    {
        double heap = 0.0;
        double textures = 0.0; // of it, the pictures uploaded so far, on a software renderer
        double Rest() const { return heap - textures; }
    };
    std::vector<Sample> stationSamples;
    for (long frame = 0; frame < frames; ++frame)
    {
        const long stretch = frame / StretchFrames;
        const Stretch& now = Stretches[stretch % std::size(Stretches)];
        if (frame % StretchFrames == 0)
            now.enter();
        if (frame % StretchFrames == StretchFrames / 2 && now.enter == &SwitchToStation)
            stationSamples.push_back({LiveHeapMegabytes(), worldScale < 1.0f
                                                               ? static_cast<double>(UploadedTextureBytes()) / Megabyte
                                                               : 0.0});

        // A handful of input events a frame, most of them short taps and small movements.
        const int events = std::uniform_int_distribution<int>(0, 4)(random);
        for (int e = 0; e < events; ++e)
        {
            switch (std::uniform_int_distribution<int>(0, 9)(random))
            {
            case 0:
            case 1:
            case 2:
            {
                const int key =
                    SoakKeys[std::uniform_int_distribution<std::size_t>(0, std::size(SoakKeys) - 1)(random)];
                const bool down = held.count(key) == 0;
                if (down)
                {
                    game.KeyDown(key);
                    held.insert(key);
                }
                else
                {
                    game.KeyUp(key);
                    held.erase(key);
                }
                break;
            }
            case 3:
            case 4:
            case 5:
                game.MoveMouseBy(std::uniform_int_distribution<int>(-120, 120)(random),
                                 std::uniform_int_distribution<int>(-90, 90)(random));
                break;
            case 6:
            case 7:
            {
                // A press now, its release at a later event: clicks, holds and drags.
                const int button = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? GLFW_MOUSE_BUTTON_RIGHT
                                                                                         : GLFW_MOUSE_BUTTON_LEFT;
                const bool down = heldButtons.count(button) == 0;
                game.MouseButton(button, down);
                if (down)
                    heldButtons.insert(button);
                else
                    heldButtons.erase(button);
                break;
            }
            case 8: game.MouseWheel(std::uniform_int_distribution<int>(-3, 3)(random)); break;
            default: break;
            }
        }
        game.StepFrames(1);

        // A mashed "Quit" and "Yes" is a player leaving; this player comes straight back. A
        // signal to stop (a test run cut short) ends the soak.
        if (ShutdownSignalled())
            FAIL() << "stopped by a signal at frame " << frame;
        if (!game.App().Running())
        {
            ++quits;
            gameActive = true;
            glfwSetWindowShouldClose(window, GLFW_FALSE);
        }
        seen.insert(currentSceneKind);
    }
    for (const int key : held)
        game.KeyUp(key);
    for (const int button : heldButtons)
        game.MouseButton(button, false);
    game.StepFrames(2);

    for (const SceneKind kind : {SceneKind::Station, SceneKind::LevelSelect, SceneKind::Transport})
        EXPECT_TRUE(seen.count(kind)) << SceneKindName(kind) << " was never reached";
    ASSERT_GE(stationSamples.size(), 2u) << "the soak is too short to compare two station visits";
    const Sample& warmed = stationSamples[1]; // the first visit still loads what later ones reuse
    const Sample& last = stationSamples.back();
    std::printf("Soak: %ld frames, %d quits; live heap %.1f MB once warmed, %.1f MB at the last station visit\n",
                frames, quits, warmed.heap, last.heap);
    for (std::size_t i = 0; i < stationSamples.size(); ++i)
        std::printf("  station visit %zu: %.1f MB, of which %.1f MB of pictures\n", i + 1, stationSamples[i].heap,
                    stationSamples[i].textures);
    // Each picture is uploaded the first time something draws it and kept for the run: a
    // flight's nebula, chosen at random, is 4 MB, and a random player meets new enemies and
    // upgrade icons for many visits. The software renderer keeps those pixels in the heap, so
    // they are left out here. What remains wanders with the particles and shots alive at the
    // moment; a leak of a frame's allocations passes the margin within a few visits.
    EXPECT_LT(last.Rest(), warmed.Rest() * 1.25 + 16.0)
        << "live memory besides the pictures grows from station visit to station visit";
}
