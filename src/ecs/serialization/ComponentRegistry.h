#pragma once

#include "ecs/ComponentVariant.h"
#include "engine/Json.h"

#include <memory>
#include <optional>
#include <string_view>

// Conversions reachable by a component type's exact name ("Transform" ... "Mine").
// Every function raises UnknownComponent for a name outside the 34 types.

// The type's index for its name, or nothing.
std::optional<std::size_t> FindComponentIndex(std::string_view name);

// A default-constructed component.
std::unique_ptr<Component> MakeComponent(std::string_view name);
// A component built from its JSON object: defaults, then the keys that are present.
ComponentVariant ConstructComponent(std::string_view name, const Json& j);
// Reads the keys into an existing component of that type, then runs its Load.
void ReadIntoComponent(std::string_view name, const Json& j, Component& component, Entity& owner);
// The component's own JSON object.
Json WriteComponent(std::string_view name, const Component& component);
// {type name: component object}.
Json WriteComponentVariant(const ComponentVariant& component);

// The component's own JSON object, for any held type.
Json ComponentToJson(const ComponentVariant& component);
std::string_view ComponentName(const ComponentVariant& component);
