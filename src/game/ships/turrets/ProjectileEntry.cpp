/*
 * Reads and writes a turret's projectile entry through one field table, with a short string form
 * accepted on reading.
 */
#include "game/ships/turrets/ProjectileEntry.h"

#include "engine/JsonFields.h"

constexpr auto ProjectileEntryFields =
    std::tuple{Field("name", &ProjectileEntry::name), Field("weight", &ProjectileEntry::weight),
               Field("damageMultiplier", &ProjectileEntry::damageMultiplier),
               Field("speedMultiplier", &ProjectileEntry::speedMultiplier),
               Field("lifeTimeMultiplier", &ProjectileEntry::lifeTimeMultiplier)};

void to_json(Json& j, const ProjectileEntry& entry)
{
    WriteFields(j, entry, ProjectileEntryFields);
}

void from_json(const Json& j, ProjectileEntry& entry)
{
    if (j.is_string())
    {
        // Replaces the whole entry, so multipliers it held before go back to 1 instead of
        // surviving under the new name.
        entry = ProjectileEntry{j.get<std::string>()};
        return;
    }
    ReadFields(j, entry, ProjectileEntryFields);
}
