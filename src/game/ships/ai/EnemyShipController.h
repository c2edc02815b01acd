#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "game/ships/ai/BaseShipAI.h"

#include <memory>
#include <utility>
#include <vector>

// Steers and fires an enemy ship through its ordered list of behaviours.
class EnemyShipController : public ComponentBase<EnemyShipController>
{
public:
    using Behaviour = std::pair<ShipAIType, std::unique_ptr<BaseShipAI>>;

    Entity* target = nullptr;          // the player's ship, refreshed every frame
    std::vector<Behaviour> behaviours; // in priority order
    bool disabled = false;

    EnemyShipController() = default;
    // Each copy gets behaviours of its own, with their own state.
    EnemyShipController(const EnemyShipController& other);
    EnemyShipController& operator=(const EnemyShipController& other);
    EnemyShipController(EnemyShipController&&) noexcept = default;
    EnemyShipController& operator=(EnemyShipController&&) noexcept = default;

    // Paints the ship with one of the three enemy hull sheets, at random.
    void Init(Entity& owner) override;
    // Lets the first willing steering behaviour steer and every willing turret-only one run
    // beside it; a wrecked ship stops accelerating and runs none.
    void Update(Entity& owner, float dt) override;
};

// {"enemyAI": {"shipAIs": {"Circling": {...}, ...}}, "disabled"}. The behaviour list is
// the key order of "shipAIs"; a null behaviour makes no entry, and an unknown name is
// logged and skipped. "enemyAI" without "shipAIs" raises the JSON library's key error.
void to_json(Json& j, const EnemyShipController& controller);
void from_json(const Json& j, EnemyShipController& controller);
