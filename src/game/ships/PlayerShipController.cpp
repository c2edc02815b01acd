#include "game/ships/PlayerShipController.h"

void to_json(Json& j, const PlayerShipController& controller)
{
    j = Json::object();
    j["money"] = controller.money;
    j["buildTileSound"] = controller.buildTileSound;
    j["eraseTileSound"] = controller.eraseTileSound;
    j["currentLevel"] = controller.currentLevel;
}

void from_json(const Json& j, PlayerShipController& controller)
{
    ReadIfPresent(j, "money", controller.money);
    if (const auto sound = j.find("buildTileSound"); sound != j.end())
        from_json(*sound, controller.buildTileSound);
    if (const auto sound = j.find("eraseTileSound"); sound != j.end())
        from_json(*sound, controller.eraseTileSound);
    ReadIfPresent(j, "currentLevel", controller.currentLevel);
}
