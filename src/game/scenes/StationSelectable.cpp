#include "game/scenes/StationSelectable.h"

#include "graphics/TextureJson.h"

void to_json(Json& j, const StationSelectable& station)
{
    j = Json::object();
    j["iconTexture"] = TextureToJson(station.iconTexture);
    j["selectedIconTexture"] = TextureToJson(station.selectedIconTexture);
    j["lightTexture"] = TextureToJson(station.lightTexture);
    j["selectedLightTexture"] = TextureToJson(station.selectedLightTexture);
    j["rotatingTexture"] = TextureToJson(station.rotatingTexture);
    j["rotatingSpeed"] = station.rotatingSpeed;
}

void from_json(const Json& j, StationSelectable& station)
{
    ReadTextureIfPresent(j, "iconTexture", station.iconTexture);
    ReadTextureIfPresent(j, "selectedIconTexture", station.selectedIconTexture);
    ReadTextureIfPresent(j, "lightTexture", station.lightTexture);
    ReadTextureIfPresent(j, "selectedLightTexture", station.selectedLightTexture);
    ReadTextureIfPresent(j, "rotatingTexture", station.rotatingTexture);
    ReadIfPresent(j, "rotatingSpeed", station.rotatingSpeed);
}
