/*
 * Saves and loads the controller through one field table, so both directions use the same keys.
 */
#include "game/ships/PlayerShipController.h"

#include "engine/JsonFields.h"

namespace
{
// Only members listed here are saved. The selection state, controlsEnabled, denySound and
// hoverSound are not, so loading leaves them alone.
constexpr auto PlayerShipControllerFields = std::tuple{Field("money", &PlayerShipController::money),
                                                       Field("buildTileSound", &PlayerShipController::buildTileSound),
                                                       Field("eraseTileSound", &PlayerShipController::eraseTileSound),
                                                       Field("currentLevel", &PlayerShipController::currentLevel)};
}

void to_json(Json& j, const PlayerShipController& controller)
{
    WriteFields(j, controller, PlayerShipControllerFields);
}

void from_json(const Json& j, PlayerShipController& controller)
{
    ReadFields(j, controller, PlayerShipControllerFields);
}
