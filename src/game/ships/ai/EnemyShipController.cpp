/*
 * Runs the list of behaviours that flies an enemy ship, and copies, saves and loads that list.
 * Each Update first walks the list to decide which behaviours are active, then updates the active
 * ones. List order is priority, since an earlier behaviour claims its channel before a later one
 * is asked. The active flag lives in each behaviour and carries over between updates, so the
 * activation calls come only when it changes.
 */
#include "game/ships/ai/EnemyShipController.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/JsonFields.h"
#include "engine/Random.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "graphics/TextureCache.h"
#include "physics/PhysicsAdvanced.h"

#include "engine/Trace.h"
#include <fmt/format.h>

#include <string>

// Behaviours are owned through unique pointers, so each is cloned and the copy shares none with
// the original. Empty entries stay empty. The target is copied as a plain pointer.
EnemyShipController::EnemyShipController(const EnemyShipController& other)
    : target(other.target), disabled(other.disabled)
{
    behaviours.reserve(other.behaviours.size());
    for (const auto& [type, behaviour] : other.behaviours)
        behaviours.emplace_back(type, behaviour ? behaviour->Clone() : nullptr);
}

EnemyShipController& EnemyShipController::operator=(const EnemyShipController& other)
{
    // The copy is built first and then moved in, so a failing clone leaves this object as it was.
    // This needs the class to have a move assignment; without one the line would call itself.
    if (this != &other)
        *this = EnemyShipController(other);
    return *this;
}

namespace
{
// {"shipAIs": {short name: parameters}}, one entry per kind, in list order.
Json WriteBehaviours(const EnemyShipController& controller)
{
    Json shipAIs = Json::object();
    for (const auto& [type, behaviour] : controller.behaviours)
    {
        const std::string name(ShipAIShortName(type));
        // Names are the keys, so of two behaviours of one kind the first is written and the later
        // one is dropped.
        if (behaviour == nullptr || shipAIs.contains(name))
            continue;
        behaviour->WriteJson(shipAIs[name]);
    }
    return Json::object({{"shipAIs", std::move(shipAIs)}});
}

// Reading replaces the behaviours; an unknown kind is reported and skipped.
void ReadBehaviours(const Json& enemyAI, EnemyShipController& controller)
{
    // Filled on the side and moved in at the end, so a missing key or an exception while reading
    // leaves the old behaviours in place.
    std::vector<EnemyShipController::Behaviour> behaviours;
    for (const auto& [name, parameters] : enemyAI.at("shipAIs").items())
    {
        const auto type = ShipAITypeFromKey(name + "ShipAI");
        if (!type)
        {
            TraceFormat("[ERROR] Unknown ship AI {}", name);
            continue;
        }
        if (parameters.is_null())
            continue;
        // Starts from the type's defaults, which ReadJson then overlays with the parameters from
        // the file.
        auto behaviour = MakeShipAI(*type);
        behaviour->ReadJson(parameters);
        behaviours.emplace_back(*type, std::move(behaviour));
    }
    controller.behaviours = std::move(behaviours);
}

// The target is not in the table and so not saved; Update finds it again.
constexpr auto EnemyShipControllerFields =
    std::tuple{Custom<EnemyShipController>("enemyAI", WriteBehaviours, ReadBehaviours),
               Field("disabled", &EnemyShipController::disabled)};
}

QUILLANE_JSON_FROM_FIELDS(EnemyShipController, EnemyShipControllerFields)

void EnemyShipController::Init(Entity& owner)
{
    Ship* ship = owner.GetComponent<Ship>();
    if (ship == nullptr)
        return;
    const std::string path = fmt::format("Assets/SpriteSheet/EnemyShipSpriteSheet{}.png", RandomInt(1, 3));
    ship->spriteSheet.texture = GetTexture(path, Ship::SpriteSheetColumns, Ship::SpriteSheetRows, true);
}

void EnemyShipController::Update(Entity& owner, float dt)
{
    const Ship* ship = owner.GetComponent<Ship>();
    // Tested before the disabled flag, so a disabled wreck is stopped too. Only the accelerations
    // are cleared, so the last thrust no longer pushes while the velocity remains and the wreck
    // drifts on.
    if (ship != nullptr && ship->destroyed)
    {
        if (PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>())
        {
            physics->acceleration = {};
            physics->rotationalAcceleration = 0.0f;
        }
        return;
    }
    if (disabled || owner.GetComponent<PlayerShipController>() != nullptr)
        return;
    // Fetched anew each time, since the player's ship can change or be gone between updates.
    target = EntityManager::Get().GetPlayerShip();

    // The channel bits claimed so far. If Charge stands before Circling, it sets taken to 2;
    // Circling's mask of 2 then overlaps, so it is not asked and is switched off if it was
    // running. A mask of 0 overlaps nothing and is never blocked.
    std::int32_t taken = 0;
    for (auto& [type, behaviour] : behaviours)
    {
        if (behaviour == nullptr)
            continue;
        const std::int32_t mask = behaviour->ChannelMask();
        const bool wants = (taken & mask) == 0 && behaviour->WantsToRun(owner);
        if (wants)
            taken |= mask;
        if (wants && !behaviour->active)
        {
            behaviour->active = true;
            behaviour->OnActivate(owner);
        }
        else if (!wants && behaviour->active)
        {
            behaviour->active = false;
            behaviour->OnDeactivate(owner);
        }
    }
    // A second pass, so all switching is done before any behaviour steers. Behaviours must not add
    // or remove list entries from their calls, as that would break both loops.
    for (auto& [type, behaviour] : behaviours)
        if (behaviour != nullptr && behaviour->active)
            behaviour->Update(owner, dt);
}
