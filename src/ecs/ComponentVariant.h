/*
 * Fixes the set of component types at compile time and gives each one a number, its place in the
 * variant. ComponentIndex turns a type into that number, ComponentNames turns the number into a
 * name, and AsComponent turns a held value back into its base so that the virtual hooks can be
 * called. The type list and the name list are separate and must keep the same order.
 */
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
#include <string_view>
#include <variant>

// The closed set of component types. A type's index here is its identity everywhere:
// lookups, the JSON registries and the order of this list.
using ComponentVariant =
    std::variant<Transform, Sprite, Physics, ProjectileSpawner, Projectile, Ship, CircleCollider, Cursor,
                 PlayerShipController, Background, Animation, EnemyShipController, ParticleEmitter, DebugComponent,
                 PhysicsAdvanced, Homing, AsteroidField, SpawningProperties, ArrowToEnd, UiButton, UiFloatingText,
                 UiImage, ProjectileController, ParticleController, StationSelectable, Asteroid, AsteroidSpawner,
                 ArrowCircle, Wind, CashoutStation, RandomProperties, Spawner, MineField, Mine>;

inline constexpr std::size_t ComponentTypeCount = std::variant_size_v<ComponentVariant>;
// Fails to compile when a type is added or removed without changing this count. ComponentNames
// needs the matching edit at the same position: too many names will not compile, but too few leave
// the last ones empty, and a wrong order goes unnoticed.
static_assert(ComponentTypeCount == 34);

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
// Declared without a body, so a second argument that is not a std::variant fails to compile.
template <typename T, typename Variant>
struct VariantIndexOf;

template <typename T, typename... Types>
struct VariantIndexOf<T, std::variant<Types...>>
{
    static constexpr std::size_t Find()
    {
        // One flag per type in list order; for Physics only the third is true, so the loop returns
        // 2. The match is exact: a base class or a const type does not count.
        constexpr bool matches[] = {std::is_same_v<T, Types>...};
        for (std::size_t i = 0; i < sizeof...(Types); ++i)
            if (matches[i])
                return i;
        // A type outside the list gets the list's length, 34, which is no valid index, so std::get
        // or std::in_place_index with it does not compile.
        return sizeof...(Types);
    }
    static constexpr std::size_t value = Find();
};
}

// The index of component type T.
template <typename T>
inline constexpr std::size_t ComponentIndex = detail::VariantIndexOf<T, ComponentVariant>::value;

// The component held by a variant, through its common base.
inline Component& AsComponent(ComponentVariant& v)
{
    // The stated return type matters: std::visit needs the same result type for every alternative,
    // and auto would return a copy. The reference holds only while the variant stays in place and
    // keeps its current component.
    return std::visit([](auto& c) -> Component& { return c; }, v);
}
inline const Component& AsComponent(const ComponentVariant& v)
{
    return std::visit([](const auto& c) -> const Component& { return c; }, v);
}
