#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TurretDefinition;

// A turret in use, on a tile or inside a hazard field: which definition it fires and
// where it is in its timing.
struct TurretInstance
{
    TurretDefinition* definition = nullptr; // shared, owned by the definition list
    float timeUntilNext = -1.0f;            // seconds
    std::int32_t burstShotsLeft = -1;
    float rotation = 0.0f; // radians, aim relative to the mount
    bool followsCursor = false;
    float restRotation = 0.0f; // radians; where a right click turns it back to
    bool alwaysFire = false;   // fires before launch too (previews)
    bool disabled = false;
    // A name read from a file that no definition has (its definition file missing or
    // damaged): written back as it was, so the turret returns with its definition.
    std::string unresolvedName;
};

// Points the instance at the definition of that name. When the definition actually
// changes, the timing restarts from the new definition's cooldown and burst. An unknown
// name is logged and leaves the instance as it was; an instance without a definition keeps
// the name to write it back.
void FindTurret(TurretInstance& turret, std::string_view name);

// Read from a bare definition name or from {"name", "timeUntilNext", "burstShotsLeft",
// "rotation" (degrees), "disabled"}; written as that object, "name" first. The name is
// looked up before the timing keys are read, so saved timing wins over the reset.
void to_json(Json& j, const TurretInstance& turret);
void from_json(const Json& j, TurretInstance& turret);
