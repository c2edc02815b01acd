/*
 * Connects game controllers to the input system. StartGamepads loads the player's optional
 * mappings, installs a callback that only logs connections, and hands ReadFirstGamepad to the
 * input system as its pad reader. Button and axis state is therefore polled, not delivered by
 * events. The UI context must exist before StartGamepads, which sets a flag in it.
 */
#include "app/Gamepad.h"

#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace
{
constexpr const char* MappingsFileName = "gamecontrollerdb.txt";
// The community database is about half a megabyte; anything much larger is not one.
constexpr std::uintmax_t MaxMappingsBytes = 8u * 1024u * 1024u;

// A missing file is the normal case and returns without a log line; a file that is too large or
// cannot be measured is logged and skipped.
void LoadPlayerMappings()
{
    const std::string path = SavePath(MappingsFileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxMappingsBytes)
    {
        TraceFormat("[Input] Gamepad mappings {} not read: {}", path,
                    error ? error.message() : std::string("larger than 8 MB"));
        return;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (glfwUpdateGamepadMappings(text.c_str()) == GLFW_TRUE)
        TraceFormat("[Input] Gamepad mappings read from {}", path);
    else
        TraceFormat("[Input] Gamepad mappings in {} could not all be read; the rest are used", path);
}

void OnJoystick(int jid, int event)
{
    if (event == GLFW_CONNECTED)
    {
        // A controller without a mapping has no gamepad name, so the log uses the fallback text.
        // ReadFirstGamepad passes over such a controller.
        const char* name = glfwJoystickIsGamepad(jid) == GLFW_TRUE ? glfwGetGamepadName(jid) : nullptr;
        TraceFormat("[Input] Gamepad connected: {}", name != nullptr ? name : "a controller without a gamepad mapping");
    }
    else if (event == GLFW_DISCONNECTED)
        TraceFormat("[Input] Gamepad {} disconnected", jid);
}
}

void StartGamepads()
{
    LoadPlayerMappings();
    glfwSetJoystickCallback(OnJoystick);
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    InputSystem::Get().readPad = ReadFirstGamepad;
}

PadState ReadFirstGamepad()
{
    PadState pad;
    // The lowest slot with a readable mapping wins: with an unmapped joystick in slot 0 and a
    // mapped pad in slot 2, slot 2 is read.
    for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST; ++jid)
    {
        GLFWgamepadstate state;
        if (glfwJoystickIsGamepad(jid) != GLFW_TRUE || glfwGetGamepadState(jid, &state) != GLFW_TRUE)
            continue;
        pad.connected = true;
        for (std::size_t b = 0; b < PadButtonCount; ++b)
            pad.down[b] = state.buttons[b] == GLFW_PRESS;
        for (std::size_t a = 0; a < PadAxisCount; ++a)
            pad.axes[a] = state.axes[a];
        break;
    }
    // When no slot qualifies, the pad goes back as it was constructed.
    return pad;
}

// The loops above index the window library's arrays by the pad's own counts, so these must agree:
// the last button is 14, which makes 15 buttons.
static_assert(GLFW_GAMEPAD_BUTTON_LAST + 1 == PadButtonCount, "the pad's buttons as the window library counts them");
static_assert(GLFW_GAMEPAD_AXIS_LAST + 1 == PadAxisCount, "the pad's axes as the window library counts them");
