/*
 * Converts tile kinds to and from names and picks their sprite column. BuildingTypeName uses the
 * JSON enum mapping while BuildingTypeFromName has its own table, so a new kind must be added to
 * both and to the column array.
 */
#include "game/ships/BuildingType.h"

#include <stdexcept>
#include <unordered_map>

std::string BuildingTypeName(BuildingType type)
{
    return Json(type).get<std::string>();
}

BuildingType BuildingTypeFromName(std::string_view name)
{
    // Built once, on the first call; the string_view keys stay valid because they point at
    // literals.
    static const std::unordered_map<std::string_view, BuildingType> byName = []
    {
        std::unordered_map<std::string_view, BuildingType> table;
        table.emplace("GeneratorTile", BuildingType::GeneratorTile);
        table.emplace("ShieldingTile", BuildingType::ShieldingTile);
        table.emplace("CargoTile", BuildingType::CargoTile);
        table.emplace("AttachmentPort", BuildingType::AttachmentPort);
        table.emplace("ControlRoom", BuildingType::ControlRoom);
        table.emplace("BoostTile", BuildingType::BoostTile);
        table.emplace("AsteroidTile", BuildingType::AsteroidTile);
        return table;
    }();
    const auto it = byName.find(name);
    if (it == byName.end())
        throw std::runtime_error("Invalid building type name");
    return it->second;
}

int BuildingSpriteColumn(BuildingType type)
{
    // Indexed by enum number: AttachmentPort is 3 and gets column 4.
    static constexpr std::array<int, BuildingTypeCount> columns = {3, 1, 2, 4, 0, 5, 10};
    const auto index = static_cast<std::int32_t>(type);
    // A value outside the enum falls back to CargoTile's column, 2, instead of reading past the
    // array.
    if (index < 0 || index >= BuildingTypeCount)
        return columns[static_cast<int>(BuildingType::CargoTile)];
    return columns[static_cast<std::size_t>(index)];
}
