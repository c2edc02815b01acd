#include "game/options/OptionsFile.h"

#include "audio/AudioSystem.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/PostProcessor.h"
#include "graphics/WindowState.h"
#include "ui/UiScale.h"

#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
// One option: its key, how a file value is checked and read into the variable (false when
// it cannot be), and how the variable is written.
struct OptionKey
{
    const char* key;
    std::function<bool(const Json&)> read;
    std::function<Json()> write;
};

OptionKey BoolOption(const char* key, bool& variable)
{
    return {key,
            [&variable](const Json& j)
            {
                if (!j.is_boolean())
                    return false;
                variable = j.get<bool>();
                return true;
            },
            [&variable] { return Json(variable); }};
}

// A JSON number, once converted (a whole option truncates toward zero), when it is finite
// and within [low, high]; anything else would reach the mixer or the cursor.
template <typename T, typename Convert>
OptionKey NumberOption(const char* key, T& variable, double low, double high, Convert convert)
{
    return {key,
            [&variable, low, high, convert](const Json& j)
            {
                if (!j.is_number())
                    return false;
                const double value = convert(j.get<double>());
                if (!std::isfinite(value) || value < low || value > high)
                    return false;
                variable = static_cast<T>(value);
                return true;
            },
            [&variable] { return Json(variable); }};
}

OptionKey FloatOption(const char* key, float& variable, double low, double high)
{
    return NumberOption(key, variable, low, high, [](double value) { return value; });
}

OptionKey IntOption(const char* key, int& variable, int low, int high)
{
    return NumberOption(key, variable, low, high, [](double value) { return std::trunc(value); });
}

// "Auto" or one of the menu's percentages, written as the player would write it.
OptionKey UiScaleOption(const char* key, int& variable)
{
    return {key,
            [&variable](const Json& j)
            {
                int choice = -1;
                if (j.is_string())
                    choice = UiScaleChoiceNamed(j.get<std::string>());
                else if (j.is_number() && std::isfinite(j.get<double>()))
                    choice = UiScaleChoiceNamed(UiScaleName(static_cast<int>(j.get<double>())));
                if (choice < 0 || (j.is_number() && choice == 0))
                    return false;
                variable = choice;
                return true;
            },
            [&variable] { return variable == 0 ? Json("Auto") : Json(variable); }};
}

// The file's keys in the order they are written. The volumes stay in [0, 1] as the mixer
// takes them; sensitivity is kept within [0, 100] here (the menu clamps it to [1, 4] once
// open) so that a stray huge value cannot fling the cursor off every screen.
const std::vector<OptionKey>& OptionKeys()
{
    static const std::vector<OptionKey> keys = {
        BoolOption("Fullscreen", fullscreen),
        BoolOption("VFX", vfx),
        FloatOption("VolumeSFX", sfxVolume, 0.0, 1.0),
        FloatOption("VolumeMusic", musicVolume, 0.0, 1.0),
        BoolOption("VSync", vSync),
        FloatOption("MouseSensitivity", mouseSensitivity, 0.0, 100.0),
        IntOption("ColorblindMode", colorBlindMode, 0, 3),
        BoolOption("EpilepsyMode", epilepsyMode),
        BoolOption("CameraFollow", cameraFollow),
        UiScaleOption("UIScale", uiScaleChoice),
    };
    return keys;
}
}

Json OptionsJson()
{
    Json file = Json::object();
    for (const OptionKey& option : OptionKeys())
        file[option.key] = option.write();
    return file;
}

bool SaveOptions()
{
    // Said once until a save succeeds again: an unwritable file fails on every change.
    static bool failureReported = false;
    // Options the game cannot read may still be the player's: they are left alone.
    if (const std::optional<std::string> why = WhyUnreadable(SavePath(OptionsFileName)))
    {
        if (!failureReported)
            TraceFormat("[ERROR] The options could not be saved, play goes on with them unsaved: {} cannot be read "
                        "({}) and is left as it is",
                        SavePath(OptionsFileName), *why);
        failureReported = true;
        return false;
    }
    try
    {
        WriteJsonFile(SavePath(OptionsFileName), OptionsJson(), true);
        failureReported = false;
        return true;
    }
    catch (const std::exception& failure)
    {
        if (!failureReported)
            TraceFormat("[ERROR] The options could not be saved, play goes on with them unsaved: {}", failure.what());
        failureReported = true;
        return false;
    }
}

void ApplyOptions()
{
    PostProcessor& post = PostProcessor::Get();
    if (vfx)
        post.ResetEffects();
    else
        post.ClearDecorativeEffects();
    AudioSystem& audio = AudioSystem::Get();
    audio.SetSfxVolume(sfxVolume);
    audio.SetMusicVolume(musicVolume);
    CameraManager::Get().SetTurnWithShip(cameraFollow);
}

void LoadOptions()
{
    const std::string path = SavePath(OptionsFileName);
    if (!FileExists(path))
    {
        // The window opens small and the first frame enters full screen: the file says what
        // the player is about to see, so a first session that never ends cleanly (the file
        // is written again at shut-down) still opens in full screen next time.
        Json first = OptionsJson();
        first["Fullscreen"] = GraphicsSystem::Get().fullscreenAtStart;
        try
        {
            WriteJsonFile(path, first, true);
        }
        catch (const std::exception& failure)
        {
            TraceFormat("[ERROR] The options could not be saved, play goes on with them unsaved: {}", failure.what());
        }
        ApplyOptions();
        return;
    }
    if (const std::optional<std::string> why = WhyUnreadable(path))
    {
        TraceFormat("[ERROR] Options file {} cannot be read ({}); using the defaults, the file left as it is", path,
                    *why);
        ApplyOptions();
        return;
    }
    bool damaged = false;
    Json file;
    try
    {
        file = ReadJsonFile(path);
    }
    catch (const Json::exception& error)
    {
        TraceFormat("[ERROR] Options file {} could not be read ({}); using the defaults", path, error.what());
        damaged = true;
    }
    if (!damaged && !file.is_object())
    {
        TraceFormat("[ERROR] Options file {} holds a {}, not an object; using the defaults", path, file.type_name());
        damaged = true;
    }
    if (file.is_object())
        for (const OptionKey& option : OptionKeys())
            if (const auto it = file.find(option.key); it != file.end() && !option.read(*it))
            {
                TraceFormat("[ERROR] Option \"{}\" in {} cannot be read from a {} of that value; keeping {}",
                            option.key, path, it->type_name(), option.write().dump());
                damaged = true;
            }
    if (damaged)
    {
        KeepDamagedCopy(path);
        SaveOptions();
    }
    ApplyOptions();
    // The game opens in full screen; a player who left it in a window finds a window again.
    if (const auto it = file.find("Fullscreen"); file.is_object() && it != file.end() && it->is_boolean())
        GraphicsSystem::Get().fullscreenAtStart = it->get<bool>();
}
