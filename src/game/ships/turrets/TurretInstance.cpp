#include "game/ships/turrets/TurretInstance.h"

#include "engine/Trace.h"
#include "game/ships/JsonShape.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <string>

void FindTurret(TurretInstance& turret, std::string_view name)
{
    TurretDefinition* found = FindTurretDefinition(name);
    if (found == nullptr)
    {
        TraceFormat("Turret with name {} not found ", name);
        return;
    }
    if (turret.definition == nullptr || turret.definition->name != found->name)
    {
        turret.timeUntilNext = found->cooldownTimer;
        turret.burstShotsLeft = found->burstShots - 1;
    }
    turret.definition = found;
}

void to_json(Json& j, const TurretInstance& turret)
{
    j = Json::object();
    j["name"] = turret.definition != nullptr ? turret.definition->name : std::string();
    j["timeUntilNext"] = turret.timeUntilNext;
    j["burstShotsLeft"] = turret.burstShotsLeft;
    j["rotation"] = AngleToJson(turret.rotation);
    j["disabled"] = turret.disabled;
}

void from_json(const Json& j, TurretInstance& turret)
{
    if (j.is_string())
    {
        FindTurret(turret, j.get<std::string>());
        return;
    }
    RequireObject(j);
    if (const auto name = j.find("name"); name != j.end())
        FindTurret(turret, name->get<std::string>());
    ReadIfPresent(j, "timeUntilNext", turret.timeUntilNext);
    ReadIfPresent(j, "burstShotsLeft", turret.burstShotsLeft);
    ReadAngleIfPresent(j, "rotation", turret.rotation);
    // A turret is mounted at the aim it was saved with; a right click returns it there.
    turret.restRotation = turret.rotation;
    ReadIfPresent(j, "disabled", turret.disabled);
}
