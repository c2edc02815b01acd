#include "game/ships/ai/EnemyShipController.h"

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

void to_json(Json& j, const EnemyShipController& controller)
{
    Json shipAIs = Json::object();
    for (const auto& [type, behaviour] : controller.behaviours)
    {
        const std::string name(ShipAIShortName(type));
        if (behaviour == nullptr || shipAIs.contains(name))
            continue;
        behaviour->WriteJson(shipAIs[name]);
    }
    j = Json::object();
    j["enemyAI"] = Json::object({{"shipAIs", std::move(shipAIs)}});
    j["disabled"] = controller.disabled;
}

void from_json(const Json& j, EnemyShipController& controller)
{
    if (const auto enemyAI = j.find("enemyAI"); enemyAI != j.end())
    {
        std::vector<EnemyShipController::Behaviour> behaviours;
        for (const auto& [name, parameters] : enemyAI->at("shipAIs").items())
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
    ReadIfPresent(j, "disabled", controller.disabled);
}
