/*
 * Maps behaviour types to names, registry keys and new objects, and saves the base fields.
 * Behaviours with more parameters override the JSON pair with a longer field table.
 */
#include "game/ships/ai/BaseShipAI.h"

#include "engine/JsonFields.h"
#include "game/ships/ai/ChargeShipAI.h"
#include "game/ships/ai/CirclingShipAI.h"
#include "game/ships/ai/RandomShipAI.h"
#include "game/ships/ai/RoamingShipAI.h"
#include "game/ships/ai/StationaryShipAI.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/ai/TreasureShipAI.h"

#include <array>

namespace
{
// Indexed by the enum's value, so the order must match ShipAIType.
constexpr std::array<std::string_view, 7> ShortNames = {
    "Charge", "Circling", "Random", "Roaming", "Stationary", "Swarming", "Treasure",
};
constexpr std::string_view KeySuffix = "ShipAI";
}

std::string_view ShipAIShortName(ShipAIType type)
{
    // A value outside the table throws std::out_of_range.
    return ShortNames.at(static_cast<std::size_t>(type));
}

std::optional<ShipAIType> ShipAITypeFromKey(std::string_view key)
{
    if (!key.ends_with(KeySuffix))
        return std::nullopt;
    // "CirclingShipAI" becomes "Circling", found at index 1. A bare "ShipAI" leaves an empty name,
    // which matches nothing.
    key.remove_suffix(KeySuffix.size());
    for (std::size_t i = 0; i < ShortNames.size(); ++i)
        if (ShortNames[i] == key)
            return static_cast<ShipAIType>(i);
    return std::nullopt;
}

void BaseShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, BaseShipAIFields);
}

void BaseShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, BaseShipAIFields);
}

std::unique_ptr<BaseShipAI> MakeShipAI(ShipAIType type)
{
    switch (type)
    {
    case ShipAIType::Charge: return std::make_unique<ChargeShipAI>();
    case ShipAIType::Circling: return std::make_unique<CirclingShipAI>();
    case ShipAIType::Random: return std::make_unique<RandomShipAI>();
    case ShipAIType::Roaming: return std::make_unique<RoamingShipAI>();
    case ShipAIType::Stationary: return std::make_unique<StationaryShipAI>();
    case ShipAIType::Swarming: return std::make_unique<SwarmingShipAI>();
    case ShipAIType::Treasure: return std::make_unique<TreasureShipAI>();
    }
    // Reached only by a value that is no named enumerator, so callers casting raw numbers must
    // expect null.
    return nullptr;
}
