#include "game/economy/CashoutStation.h"

#include "graphics/TextureJson.h"

namespace
{
void ReadTexture(const Json& j, const char* key, Texture*& texture)
{
    if (const auto it = j.find(key); it != j.end())
        texture = TextureFromJson(*it, texture);
}
}

void to_json(Json& j, const CashoutStation& station)
{
    j = Json::object();
    j["baseTexture"] = TextureToJson(station.baseTexture);
    j["circleTexture"] = TextureToJson(station.circleTexture);
    j["easyCenterTexture"] = TextureToJson(station.easyCenterTexture);
    j["normalCenterTexture"] = TextureToJson(station.normalCenterTexture);
    j["hardCenterTexture"] = TextureToJson(station.hardCenterTexture);
    j["baseRotateSpeed"] = station.baseRotateSpeed;
    j["circleRotateSpeed"] = station.circleRotateSpeed;
    j["baseSize"] = station.baseSize;
    j["circleSize"] = station.circleSize;
}

void from_json(const Json& j, CashoutStation& station)
{
    ReadTexture(j, "baseTexture", station.baseTexture);
    ReadTexture(j, "circleTexture", station.circleTexture);
    ReadTexture(j, "easyCenterTexture", station.easyCenterTexture);
    ReadTexture(j, "normalCenterTexture", station.normalCenterTexture);
    ReadTexture(j, "hardCenterTexture", station.hardCenterTexture);
    ReadIfPresent(j, "baseRotateSpeed", station.baseRotateSpeed);
    ReadIfPresent(j, "circleRotateSpeed", station.circleRotateSpeed);
    ReadIfPresent(j, "baseSize", station.baseSize);
    ReadIfPresent(j, "circleSize", station.circleSize);
}
