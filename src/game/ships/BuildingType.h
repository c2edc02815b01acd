#pragma once

#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The kinds of ship tile. The numbers are stable: they index the sprite columns and key
// the per-kind tables of the buildings configuration.
enum class BuildingType : std::int32_t
{
    GeneratorTile = 0,
    ShieldingTile = 1,
    CargoTile = 2,
    AttachmentPort = 3,
    ControlRoom = 4,
    BoostTile = 5,
    AsteroidTile = 6,
};

inline constexpr int BuildingTypeCount = 7;

// Every kind in type-number order.
inline constexpr std::array<BuildingType, BuildingTypeCount> AllBuildingTypes = {
    BuildingType::GeneratorTile, BuildingType::ShieldingTile, BuildingType::CargoTile,    BuildingType::AttachmentPort,
    BuildingType::ControlRoom,   BuildingType::BoostTile,     BuildingType::AsteroidTile,
};

// The file conversion is forgiving on purpose: an unknown name reads as CargoTile and a
// value outside the seven writes as "CargoTile", so a damaged save still loads.
NLOHMANN_JSON_SERIALIZE_ENUM(BuildingType, {
                                               {BuildingType::CargoTile, "CargoTile"},
                                               {BuildingType::GeneratorTile, "GeneratorTile"},
                                               {BuildingType::ShieldingTile, "ShieldingTile"},
                                               {BuildingType::AttachmentPort, "AttachmentPort"},
                                               {BuildingType::ControlRoom, "ControlRoom"},
                                               {BuildingType::BoostTile, "BoostTile"},
                                               {BuildingType::AsteroidTile, "AsteroidTile"},
                                           })

// The name as files write it.
std::string BuildingTypeName(BuildingType type);

// The strict lookup used by the build HUD: an unknown name is a programming error there,
// so it throws std::runtime_error("Invalid building type name").
BuildingType BuildingTypeFromName(std::string_view name);

// The ship sprite sheet's first body frame: a kind's body is this frame plus its column.
inline constexpr int BodyFrameBase = 68;
// Column of the kind's body frame in the ship sprite sheet (the frame is BodyFrameBase + column).
int BuildingSpriteColumn(BuildingType type);
