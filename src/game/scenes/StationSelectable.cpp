#include "game/scenes/StationSelectable.h"

#include "graphics/TextureJson.h"

namespace
{
void ReadTexture(const Json& j, const char* key, Texture*& texture)
{
    if (const auto it = j.find(key); it != j.end())
        texture = TextureFromJson(*it, texture);
}
}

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
    ReadTexture(j, "iconTexture", station.iconTexture);
    ReadTexture(j, "selectedIconTexture", station.selectedIconTexture);
    ReadTexture(j, "lightTexture", station.lightTexture);
    ReadTexture(j, "selectedLightTexture", station.selectedLightTexture);
    ReadTexture(j, "rotatingTexture", station.rotatingTexture);
    ReadIfPresent(j, "rotatingSpeed", station.rotatingSpeed);
}
