#include "game/ships/turrets/TurretInstance.h"

#include "engine/JsonFields.h"
#include "engine/Trace.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <algorithm>
#include <string>

void FindTurret(TurretInstance& turret, std::string_view name)
{
    TurretDefinition* found = FindTurretDefinition(name);
    if (found == nullptr)
    {
        TraceFormat("Turret with name {} not found ", name);
        if (turret.definition == nullptr)
            turret.unresolvedName = name;
        return;
    }
    turret.unresolvedName.clear();
    if (turret.definition == nullptr || turret.definition->name != found->name)
    {
        turret.timeUntilNext = found->cooldownTimer;
        // A negative count from a damaged file fires no burst, as 0 does.
        turret.burstShotsLeft = std::max(found->burstShots, 0) - 1;
    }
    turret.definition = found;
}

namespace
{
// The definition is saved by name; reading a name looks the definition up before the
// timing keys, so saved timing wins over the reset a new definition brings.
constexpr auto TurretInstanceFields = std::tuple{
    Custom<TurretInstance>(
        "name",
        [](const TurretInstance& turret)
        { return turret.definition != nullptr ? turret.definition->name : turret.unresolvedName; },
        [](const Json& name, TurretInstance& turret) { FindTurret(turret, name.get<std::string>()); }),
    Field("timeUntilNext", &TurretInstance::timeUntilNext), Field("burstShotsLeft", &TurretInstance::burstShotsLeft),
    Angle("rotation", &TurretInstance::rotation), Field("disabled", &TurretInstance::disabled)};
}

void to_json(Json& j, const TurretInstance& turret)
{
    WriteFields(j, turret, TurretInstanceFields);
}

void from_json(const Json& j, TurretInstance& turret)
{
    if (j.is_string())
        FindTurret(turret, j.get<std::string>());
    else
        ReadFields(j, turret, TurretInstanceFields);
    // A turret is mounted at the aim it was saved with; a right click returns it there.
    turret.restRotation = turret.rotation;
}
