#include "game/ships/ai/EnemyShipController.h"

#include "engine/JsonFields.h"
#include "engine/Trace.h"

#include <string>

EnemyShipController::EnemyShipController(const EnemyShipController& other)
    : target(other.target), disabled(other.disabled)
{
    behaviours.reserve(other.behaviours.size());
    for (const auto& [type, behaviour] : other.behaviours)
        behaviours.emplace_back(type, behaviour ? behaviour->Clone() : nullptr);
}

EnemyShipController& EnemyShipController::operator=(const EnemyShipController& other)
{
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
        if (behaviour == nullptr || shipAIs.contains(name))
            continue;
        behaviour->WriteJson(shipAIs[name]);
    }
    return Json::object({{"shipAIs", std::move(shipAIs)}});
}

// Reading replaces the behaviours; an unknown kind is reported and skipped.
void ReadBehaviours(const Json& enemyAI, EnemyShipController& controller)
{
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
        auto behaviour = MakeShipAI(*type);
        behaviour->ReadJson(parameters);
        behaviours.emplace_back(*type, std::move(behaviour));
    }
    controller.behaviours = std::move(behaviours);
}

constexpr auto EnemyShipControllerFields =
    std::tuple{Custom<EnemyShipController>("enemyAI", WriteBehaviours, ReadBehaviours),
               Field("disabled", &EnemyShipController::disabled)};
}

void to_json(Json& j, const EnemyShipController& controller)
{
    WriteFields(j, controller, EnemyShipControllerFields);
}

void from_json(const Json& j, EnemyShipController& controller)
{
    ReadFields(j, controller, EnemyShipControllerFields);
}
