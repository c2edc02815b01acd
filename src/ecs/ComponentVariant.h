#pragma once

#include "ecs/Cursor.h"
#include "ecs/DebugComponent.h"
#include "game/content/Asteroid.h"
#include "game/content/AsteroidField.h"
#include "game/content/AsteroidSpawner.h"
#include "game/content/Mine.h"
#include "game/content/MineField.h"
#include "game/content/Spawner.h"
#include "game/content/SpawningProperties.h"
#include "game/content/Wind.h"
#include "game/economy/CashoutStation.h"
#include "game/scenes/ArrowCircle.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/scenes/StationSelectable.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/Homing.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileController.h"
#include "game/ships/turrets/ProjectileSpawner.h"
#include "graphics/Animation.h"
#include "graphics/Background.h"
#include "graphics/Sprite.h"
#include "particles/ParticleController.h"
#include "particles/ParticleEmitter.h"
#include "particles/RandomProperties.h"
#include "physics/CircleCollider.h"
#include "physics/Physics.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <variant>

// A component too wide to sit in every slot of an entity's list, held on the heap instead:
// a slot is as wide as the widest type it holds inline, and a shot's five small components
// then span a few cache lines rather than five ship-sized slots. Copies are deep, as for a
// component held by value.
template <typename T>
class Boxed
{
public:
    Boxed() : held(std::make_unique<T>()) {}
    explicit Boxed(const T& value) : held(std::make_unique<T>(value)) {}
    Boxed(const Boxed& other) : held(std::make_unique<T>(*other.held)) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other)
    {
        held = std::make_unique<T>(*other.held);
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    T& Get() { return *held; }
    const T& Get() const { return *held; }

private:
    std::unique_ptr<T> held;
};

// The closed set of component types. A type's index here is its identity everywhere:
// lookups, the JSON registries and the order of this list.
using ComponentVariant =
    std::variant<Transform, Sprite, Physics, Boxed<ProjectileSpawner>, Projectile, Boxed<Ship>, CircleCollider, Cursor,
                 Boxed<PlayerShipController>, Background, Animation, EnemyShipController, Boxed<ParticleEmitter>,
                 DebugComponent, PhysicsAdvanced, Homing, AsteroidField, SpawningProperties, ArrowToEnd,
                 Boxed<UiButton>, Boxed<UiFloatingText>, Boxed<UiImage>, ProjectileController, ParticleController,
                 Boxed<StationSelectable>, Asteroid, AsteroidSpawner, ArrowCircle, Wind, CashoutStation,
                 RandomProperties, Spawner, MineField, Mine>;

inline constexpr std::size_t ComponentTypeCount = std::variant_size_v<ComponentVariant>;
static_assert(ComponentTypeCount == 34);
// A shot's slots: every type but the boxed ones fits in this.
static_assert(sizeof(ComponentVariant) <= 96);

// The JSON and message name of each type, in index order.
inline constexpr std::array<std::string_view, ComponentTypeCount> ComponentNames = {
    "Transform",
    "Sprite",
    "Physics",
    "ProjectileSpawner",
    "Projectile",
    "Ship",
    "CircleCollider",
    "Cursor",
    "PlayerShipController",
    "Background",
    "Animation",
    "EnemyShipController",
    "ParticleEmitter",
    "DebugComponent",
    "PhysicsAdvanced",
    "Homing",
    "AsteroidField",
    "SpawningProperties",
    "ArrowToEnd",
    "UiButton",
    "UiFloatingText",
    "UiImage",
    "ProjectileController",
    "ParticleController",
    "StationSelectable",
    "Asteroid",
    "AsteroidSpawner",
    "ArrowCircle",
    "Wind",
    "CashoutStation",
    "RandomProperties",
    "Spawner",
    "MineField",
    "Mine",
};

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
