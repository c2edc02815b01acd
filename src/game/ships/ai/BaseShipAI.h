#pragma once

#include "engine/Json.h"
#include "engine/JsonFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

class Entity;

// The enemy behaviours. Files name a behaviour by its short name ("Circling"); the
// registry key is the short name followed by "ShipAI".
enum class ShipAIType : std::int32_t
{
    Charge,
    Circling,
    Random,
    Roaming,
    Stationary,
    Swarming,
    Treasure,
};

std::string_view ShipAIShortName(ShipAIType type);
// The behaviour whose registry key ("CirclingShipAI") this is, if any.
std::optional<ShipAIType> ShipAITypeFromKey(std::string_view key);

// One behaviour of an enemy ship. Behaviours that steer share one channel, so only the
// first willing one in the list steers; turret-only behaviours run beside it.
class BaseShipAI
{
public:
    static constexpr std::int32_t NoChannel = 0;
    static constexpr std::int32_t SteeringChannel = 2;

    // Running now. A behaviour saved as active resumes without an activation call.
    bool active = false;

    virtual std::unique_ptr<BaseShipAI> Clone() const = 0;
    virtual ~BaseShipAI() = default;
    virtual std::int32_t ChannelMask() const = 0;
    virtual bool WantsToRun(Entity& owner)
    {
        (void)owner;
        return true;
    }
    virtual void OnActivate(Entity& owner) { (void)owner; }
    virtual void Update(Entity& owner, float dt) { (void)owner, (void)dt; }
    virtual void OnDeactivate(Entity& owner) { (void)owner; }

    virtual ShipAIType Type() const = 0;
    // The behaviour's parameters; the base part is "active".
    virtual void WriteJson(Json& j) const;
    virtual void ReadJson(const Json& j);

protected:
    BaseShipAI() = default;
    BaseShipAI(const BaseShipAI&) = default;
    BaseShipAI& operator=(const BaseShipAI&) = default;
};

// The first keys of every behaviour's table (engine/JsonFields.h).
inline constexpr auto BaseShipAIFields = std::tuple{Field("active", &BaseShipAI::active)};

// Gives a behaviour its type identity and its Clone.
template <typename Derived, ShipAIType Kind>
class ShipAIBase : public BaseShipAI
{
public:
    static constexpr ShipAIType StaticType = Kind;

    std::unique_ptr<BaseShipAI> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    ShipAIType Type() const override { return Kind; }
};

// A default-constructed behaviour of that type.
std::unique_ptr<BaseShipAI> MakeShipAI(ShipAIType type);
