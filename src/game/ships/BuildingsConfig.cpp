/*
 * Defines the tile and destruction settings as globals with built-in defaults, and lists them in a
 * table that pairs each with its JSON key.
 */
#include "game/ships/BuildingsConfig.h"

// These maps are filled during static initialisation, so another file's static initialiser must
// not count on them being ready. Reading a BuildingTypeMap from JSON replaces it whole, so a table
// should name all seven kinds.
BuildingTypeMap buildingCosts = {
    {BuildingType::GeneratorTile, 5.0f},   {BuildingType::ShieldingTile, 5.0f}, {BuildingType::CargoTile, 10.0f},
    {BuildingType::AttachmentPort, 40.0f}, {BuildingType::ControlRoom, 100.0f}, {BuildingType::BoostTile, 5.0f},
    {BuildingType::AsteroidTile, 200.0f},
};
// A tile loaded without its health looks its kind up here, and a missing kind makes that load
// throw.
BuildingTypeMap buildingHealth = {
    {BuildingType::GeneratorTile, 5.0f},   {BuildingType::ShieldingTile, 35.0f}, {BuildingType::CargoTile, 5.0f},
    {BuildingType::AttachmentPort, 10.0f}, {BuildingType::ControlRoom, 100.0f},  {BuildingType::BoostTile, 5.0f},
    {BuildingType::AsteroidTile, 100.0f},
};
BuildingTypeMap buildingWeight = {
    {BuildingType::GeneratorTile, 1.0f},  {BuildingType::ShieldingTile, 1.0f}, {BuildingType::CargoTile, 1.0f},
    {BuildingType::AttachmentPort, 1.0f}, {BuildingType::ControlRoom, 1.0f},   {BuildingType::BoostTile, 1.0f},
    {BuildingType::AsteroidTile, 1.0f},
};
// With the defaults, a broken tile gives 3 grids of 8 by 8, or 192 chunks.
std::int32_t explodeLayers = 3;
std::int32_t explodeChunks = 8;
float explodeLifetime = 1.0f;
float explodeMaxVelocity = 75.0f;
std::int32_t boostEnergyCost = 2;

// A new setting needs an entry here besides its definition, or this table cannot reach it.
ConfigTable BuildingsConfig()
{
    return {
        "Configs/Buildings.json",
        {
            BindConfig("Building Costs", buildingCosts),
            BindConfig("Building Health", buildingHealth),
            BindConfig("Building Weight", buildingWeight),
            BindConfig("Explode Layers", explodeLayers),
            BindConfig("Explode Chunks", explodeChunks),
            BindConfig("Explode Lifetime", explodeLifetime),
            BindConfig("Explode MaxVelocity", explodeMaxVelocity),
            BindConfig("Boost Energy Cost", boostEnergyCost),
        },
    };
}
