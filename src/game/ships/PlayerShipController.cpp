/*
 * Ties the JSON keys of the player's controller to its members and makes both conversions from
 * that one list.
 */
#include "game/ships/PlayerShipController.h"

#include "engine/JsonFields.h"

// Members not listed, such as denySound and buildRadius, are not saved.
constexpr auto PlayerShipControllerFields = std::tuple{Field("money", &PlayerShipController::money),
                                                       Field("buildTileSound", &PlayerShipController::buildTileSound),
                                                       Field("eraseTileSound", &PlayerShipController::eraseTileSound),
                                                       Field("currentLevel", &PlayerShipController::currentLevel)};

QUILLANE_JSON_FROM_FIELDS(PlayerShipController, PlayerShipControllerFields)
