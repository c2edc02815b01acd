#pragma once

// The closed list of component types is the composition root's (app/ComponentTypes.h); what
// follows finds a type's index, its slot and its common base in it.
#include "app/ComponentTypes.h"
#include "ecs/Boxed.h"

#include <cstddef>
#include <variant>

inline constexpr std::size_t ComponentTypeCount = std::variant_size_v<ComponentVariant>;
static_assert(ComponentTypeCount == 34);
// A shot's slots: every type but the boxed ones fits in this.
static_assert(sizeof(ComponentVariant) <= 96);

namespace detail
{
template <typename T>
struct UnboxedOf
{
    using type = T;
};
template <typename T>
struct UnboxedOf<Boxed<T>>
{
    using type = T;
};

// Declared without a body, so a second argument that is not a std::variant fails to compile.
template <typename T, typename Variant>
struct VariantIndexOf;

template <typename T, typename... Types>
struct VariantIndexOf<T, std::variant<Types...>>
{
    static constexpr std::size_t Find()
    {
        constexpr bool matches[] = {std::is_same_v<T, typename UnboxedOf<Types>::type>...};
        for (std::size_t i = 0; i < sizeof...(Types); ++i)
            if (matches[i])
                return i;
        return sizeof...(Types);
    }
    static constexpr std::size_t value = Find();
};
}

// The index of component type T.
template <typename T>
inline constexpr std::size_t ComponentIndex = detail::VariantIndexOf<T, ComponentVariant>::value;

// The component type at index I, boxed or not.
template <std::size_t I>
using ComponentType = typename detail::UnboxedOf<std::variant_alternative_t<I, ComponentVariant>>::type;

// A slot's component, wherever it is held.
template <typename T>
T& Unbox(T& component)
{
    return component;
}
template <typename T>
const T& Unbox(const T& component)
{
    return component;
}
template <typename T>
T& Unbox(Boxed<T>& component)
{
    return component.Get();
}
template <typename T>
const T& Unbox(const Boxed<T>& component)
{
    return component.Get();
}

// The component of type index I in a slot that holds one.
template <std::size_t I>
ComponentType<I>& ComponentAt(ComponentVariant& v)
{
    return Unbox(std::get<I>(v));
}
template <std::size_t I>
const ComponentType<I>& ComponentAt(const ComponentVariant& v)
{
    return Unbox(std::get<I>(v));
}

// The component held by a variant, through its common base.
inline Component& AsComponent(ComponentVariant& v)
{
    return std::visit([](auto& c) -> Component& { return Unbox(c); }, v);
}
inline const Component& AsComponent(const ComponentVariant& v)
{
    return std::visit([](const auto& c) -> const Component& { return Unbox(c); }, v);
}
