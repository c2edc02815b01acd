#pragma once

#include "engine/Json.h"

#include <functional>
#include <string>
#include <vector>

// One key of a configuration file bound to a program variable. The variable holds the
// compiled-in default until its file is loaded, the file's value afterwards.
struct ConfigEntry
{
    std::string key;
    std::function<void(const Json&)> read; // replaces the variable with the file's value
    std::function<Json()> write;           // the variable's value as the file holds it
};

// A configuration file and the variables bound to its keys, in key order.
struct ConfigTable
{
    std::string path; // relative to the game folder
    std::vector<ConfigEntry> entries;
};

// Binds a variable of any type that has JSON conversions (numbers, bools, strings, maps,
// lists, records). Numbers convert across kinds: 8.9 read into an int is 8.
template <typename T>
ConfigEntry BindConfig(std::string key, T& variable)
{
    return {std::move(key), [&variable](const Json& j) { variable = GetChecked<T>(j); },
            [&variable]
            {
                if constexpr (std::is_same_v<T, float>)
                    return FloatJson(variable);
                else
                    return Json(variable);
            }};
}

// Brings file and variables into line: values in the file replace the defaults, keys
// missing from it are added with their defaults, and the merged file is written back.
// A missing, unparsable or non-object file is recreated from the defaults; a value that
// cannot be read is reported and keeps its default.
void LoadConfig(const ConfigTable& table);
