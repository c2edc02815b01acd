#pragma once

#include "ecs/Boxed.h"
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
#include <string_view>
#include <variant>

// The closed set of component types. A type's index here is its identity everywhere:
// lookups, the JSON registries and the order of this list.
using ComponentVariant =
    std::variant<Transform, Sprite, Physics, Boxed<ProjectileSpawner>, Projectile, Boxed<Ship>, CircleCollider, Cursor,
                 Boxed<PlayerShipController>, Background, Animation, EnemyShipController, Boxed<ParticleEmitter>,
                 DebugComponent, PhysicsAdvanced, Homing, AsteroidField, SpawningProperties, ArrowToEnd,
                 Boxed<UiButton>, Boxed<UiFloatingText>, Boxed<UiImage>, ProjectileController, ParticleController,
                 Boxed<StationSelectable>, Asteroid, AsteroidSpawner, ArrowCircle, Wind, CashoutStation,
                 RandomProperties, Spawner, MineField, Mine>;

// The JSON and message name of each type, in index order.
inline constexpr std::array<std::string_view, std::variant_size_v<ComponentVariant>> ComponentNames = {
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
