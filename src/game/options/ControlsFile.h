#pragma once

#include "engine/Json.h"
#include "engine/input/Bindings.h"

// "Configs/Controls.json" in the save folder: for every action the names of its three
// bindings (key, alternate, pad), "" for none: {"Thrust": ["W", "Up", "Left Stick Up"], ...}.
inline constexpr const char* ControlsFileName = "Configs/Controls.json";

// Reads the file into the input system's binding table. A missing file is written with the
// defaults. An entry that is missing, not three names, names a control no binding has, or
// names an action the game does not have falls back to (or is dropped for) the default
// with one trace line; a damaged file is then kept aside under a dated name, and the file is
// written again whole. A file that cannot be read is left as it is and the defaults are used.
void LoadControls();

// Writes the input system's table. A failed write is reported once in the trace and
// returns false; the game goes on with the bindings unsaved.
bool SaveControls();

Json ControlsJson(const Bindings& bindings);
struct ControlsRead
{
    Bindings bindings;
    bool damaged = false;    // an entry could not be read, or names no action
    bool incomplete = false; // an action had no entry (a file from before it existed)
};
// The bindings a file's object holds, each bad or missing entry given its default and told
// in the trace.
ControlsRead BindingsFromJson(const Json& file, const std::string& path);
