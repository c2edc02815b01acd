#pragma once

#include <stdexcept>
#include <string>

// A component type name that is none of the 34 types.
class UnknownComponent : public std::runtime_error
{
public:
    explicit UnknownComponent(const std::string& name)
        : std::runtime_error("Unknown component type \"" + name + "\"")
    {
    }
};
