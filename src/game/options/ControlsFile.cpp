/*
 * Keeps the live binding table and its JSON file in step. Loading puts the defaults in the table
 * first, then replaces them with what the file yields, action by action, so a bad entry costs only
 * that action its keys. Saving turns the table into one object keyed by action. Both directions
 * ask WhyUnreadable before touching an existing file, and a load that met damage or gaps ends in a
 * save, which makes the file whole again.
 */
#include "game/options/ControlsFile.h"

#include "ecs/serialization/JsonFiles.h"
#include "engine/DiskFiles.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"

#include <exception>
#include <optional>
#include <string>

namespace
{
// An unknown key gives nothing rather than an error; BindingsFromJson uses that to find entries to
// drop.
std::optional<Action> ActionNamed(const std::string& key)
{
    for (std::size_t a = 0; a < ActionCount; ++a)
        if (ActionInfos[a].key == key)
            return static_cast<Action>(a);
    return std::nullopt;
}

// The three bindings of an entry, or nothing and the reason.
std::optional<Bindings::Row> RowFrom(const Json& entry, std::string& why)
{
    // The exact size is what lets the loop below index every slot without a further check.
    if (!entry.is_array() || entry.size() != Bindings::Slots)
    {
        why = "it is not a list of three names";
        return std::nullopt;
    }
    // Filled aside and handed out only when all three names resolve: a list with two good names
    // and one unknown one is refused whole, so an action never mixes file bindings with defaults.
    Bindings::Row row;
    for (std::size_t slot = 0; slot < Bindings::Slots; ++slot)
    {
        // Tested before the value is taken as a string, since the JSON library throws on a
        // mismatched type and one number in a list would then end the whole read.
        if (!entry[slot].is_string())
        {
            why = "it holds a " + std::string(entry[slot].type_name()) + " for a name";
            return std::nullopt;
        }
        const std::optional<Binding> binding = BindingFromName(entry[slot].get<std::string>());
        if (!binding)
        {
            why = "no control is called \"" + entry[slot].get<std::string>() + "\"";
            return std::nullopt;
        }
        row[slot] = *binding;
    }
    return row;
}

// Failures come back as false instead of an exception, so callers may ignore the result and play
// on.
bool Write(const Json& file)
{
    // Said once until a save succeeds again.
    static bool failureReported = false;
    const std::string path = SavePath(ControlsFileName);
    if (const std::optional<std::string> why = WhyUnreadable(path))
    {
        if (!failureReported)
            TraceFormat("[ERROR] The controls could not be saved: {} cannot be read ({}) and is left as it is", path,
                        *why);
        failureReported = true;
        return false;
    }
    // The flag is cleared only after the write returns, so a later failure is told again, while
    // repeated failures in between stay quiet.
    try
    {
        WriteJsonFile(path, file, true);
        failureReported = false;
        return true;
    }
    catch (const std::exception& failure)
    {
        if (!failureReported)
            TraceFormat("[ERROR] The controls could not be saved, play goes on with them unsaved: {}", failure.what());
        failureReported = true;
        return false;
    }
}
}

// Every action gets an entry, bound or not, so a file written from here does not count as
// incomplete when read back by the same game.
Json ControlsJson(const Bindings& bindings)
{
    Json file = Json::object();
    for (std::size_t a = 0; a < ActionCount; ++a)
    {
        Json names = Json::array();
        for (const Binding& binding : bindings.Of(static_cast<Action>(a)))
            names.push_back(BindingName(binding));
        file[std::string(ActionInfos[a].key)] = names;
    }
    return file;
}

ControlsRead BindingsFromJson(const Json& file, const std::string& path)
{
    // Starting from the defaults means a skipped action needs no repair: whatever is not
    // overwritten below already holds its default.
    ControlsRead read{Bindings::Defaults()};
    for (std::size_t a = 0; a < ActionCount; ++a)
    {
        const Action action = static_cast<Action>(a);
        const std::string key(ActionInfos[a].key);
        const auto it = file.find(key);
        if (it == file.end())
        {
            TraceFormat("[Controls] \"{}\" is missing from {}; it keeps its default", key, path);
            // A gap alone is not damage: the file is completed later, but no copy of it is kept
            // aside.
            read.incomplete = true;
            continue;
        }
        std::string why;
        if (const std::optional<Bindings::Row> row = RowFrom(*it, why))
        {
            for (std::size_t slot = 0; slot < Bindings::Slots; ++slot)
                read.bindings.Set(action, slot, (*row)[slot]);
            continue;
        }
        TraceFormat("[Controls] \"{}\" in {} cannot be read ({}); it keeps its default", key, path, why);
        read.damaged = true;
    }
    // The loop above looks up only known actions, so a second pass over the file's own keys is
    // needed to notice the strangers.
    for (const auto& [key, value] : file.items())
        if (!ActionNamed(key))
        {
            TraceFormat("[Controls] {} binds \"{}\", which the game has no action for; it is dropped", path, key);
            read.damaged = true;
        }
    return read;
}

bool SaveControls()
{
    return Write(ControlsJson(InputSystem::Get().bindings));
}

void LoadControls()
{
    Bindings& bindings = InputSystem::Get().bindings;
    // Set before any early return, so a missing or unreadable file still leaves usable bindings,
    // and the save just below writes these defaults.
    bindings = Bindings::Defaults();
    const std::string path = SavePath(ControlsFileName);
    if (!FileExists(path))
    {
        SaveControls();
        return;
    }
    if (const std::optional<std::string> why = WhyUnreadable(path))
    {
        TraceFormat("[ERROR] Controls file {} cannot be read ({}); using the default controls, the file left as it is",
                    path, *why);
        return;
    }
    // Stays null when parsing throws. The null then marks the read as damaged, yet skips the "not
    // an object" message, because the parse error has already been told.
    Json file;
    try
    {
        file = ReadJsonFile(path);
    }
    catch (const Json::exception& error)
    {
        TraceFormat("[ERROR] Controls file {} could not be read ({}); using the default controls", path, error.what());
    }
    ControlsRead read{Bindings::Defaults(), !file.is_object()};
    if (file.is_object())
        read = BindingsFromJson(file, path);
    else if (!file.is_null())
        TraceFormat("[ERROR] Controls file {} holds a {}, not an object; using the default controls", path,
                    file.type_name());
    bindings = read.bindings;
    // The copy has to come before the save, which overwrites the damaged file.
    if (read.damaged)
        KeepDamagedCopy(path);
    if (read.damaged || read.incomplete)
        SaveControls();
}
