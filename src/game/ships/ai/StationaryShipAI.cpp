/*
 * Keeps a ship in place and lets its turrets work against the player, with their reach stored as
 * JSON beside the base settings.
 */
#include "game/ships/ai/StationaryShipAI.h"

#include "ecs/Entity.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/ShipAISteering.h"

constexpr auto StationaryShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("activateRadius", &StationaryShipAI::activateRadius)});

void StationaryShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, StationaryShipAIFields);
}

void StationaryShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, StationaryShipAIFields);
}

void StationaryShipAI::OnActivate(Entity& owner)
{
    if (Ship* ship = owner.GetComponent<Ship>())
        UseSpriteSheet(*ship, SpriteSheetPath);
}

void StationaryShipAI::Update(Entity& owner, float)
{
    const ShipAIView view = ViewOf(owner);
    // Without a player transform the step ends before either call below, so it changes neither the
    // ship's motion nor its turrets.
    if (view.playerTransform == nullptr)
        return;
    HoldStill(view);
    AimTurretsAtPlayer(view, activateRadius, true);
}
