/*
 * Converts components to and from JSON through a table with one row of four functions per
 * component type. Conversions asked for by name search ComponentNames for the index and throw when
 * it is not there, while those given a variant use its index directly. The same index picks the
 * name, the table row and the variant's alternative, so all three must keep one order.
 */
#include "ecs/serialization/ComponentRegistry.h"

#include "ecs/Entity.h"
#include "ecs/serialization/UnknownComponent.h"

#include <array>
#include <utility>

namespace
{
// One row of conversion functions per type, generated from the variant's type list so no
// type can be left out.
struct Conversions
{
    std::unique_ptr<Component> (*make)();
    ComponentVariant (*construct)(const Json&);
    // This and write cast the component to the row's type without a check, so the caller must pass
    // a component that really is of the named type.
    void (*readInto)(const Json&, Component&);
    Json (*write)(const Component&);
};

template <std::size_t I>
Conversions ConversionsFor()
{
    using T = ComponentType<I>;
    return {
        [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        [](const Json& j)
        {
            ComponentVariant v(std::in_place_index<I>);
            from_json(j, ComponentAt<I>(v));
            return v;
        },
        [](const Json& j, Component& c) { from_json(j, static_cast<T&>(c)); },
        [](const Component& c)
        {
            Json j;
            to_json(j, static_cast<const T&>(c));
            return j;
        },
    };
}

template <std::size_t... I>
std::array<Conversions, sizeof...(I)> BuildRegistry(std::index_sequence<I...>)
{
    // The pack expands in ascending order, so row 0 converts alternative 0, row 1 alternative 1,
    // and so on.
    return {ConversionsFor<I>()...};
}

const std::array<Conversions, ComponentTypeCount> registry =
    BuildRegistry(std::make_index_sequence<ComponentTypeCount>());

const Conversions& ConversionsNamed(std::string_view name)
{
    const auto index = FindComponentIndex(name);
    if (!index)
        throw UnknownComponent(std::string(name));
    return registry[*index];
}
}

std::optional<std::size_t> FindComponentIndex(std::string_view name)
{
    for (std::size_t i = 0; i < ComponentNames.size(); ++i)
        if (ComponentNames[i] == name)
            return i;
    return std::nullopt;
}

std::unique_ptr<Component> MakeComponent(std::string_view name)
{
    return ConversionsNamed(name).make();
}

ComponentVariant ConstructComponent(std::string_view name, const Json& j)
{
    return ConversionsNamed(name).construct(j);
}

void ReadIntoComponent(std::string_view name, const Json& j, Component& component, Entity& owner)
{
    ConversionsNamed(name).readInto(j, component);
    // Load comes after the keys are read, so it works from the new values; a throwing read skips
    // it.
    component.Load(owner);
}

Json WriteComponent(std::string_view name, const Component& component)
{
    return ConversionsNamed(name).write(component);
}

Json ComponentToJson(const ComponentVariant& component)
{
    return registry[component.index()].write(AsComponent(component));
}

std::string_view ComponentName(const ComponentVariant& component)
{
    return ComponentNames[component.index()];
}

Json WriteComponentVariant(const ComponentVariant& component)
{
    Json j = Json::object();
    j[std::string(ComponentName(component))] = ComponentToJson(component);
    return j;
}
