#include "game/economy/CashoutStation.h"

#include "graphics/TextureJson.h"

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
    ReadTextureIfPresent(j, "baseTexture", station.baseTexture);
    ReadTextureIfPresent(j, "circleTexture", station.circleTexture);
    ReadTextureIfPresent(j, "easyCenterTexture", station.easyCenterTexture);
    ReadTextureIfPresent(j, "normalCenterTexture", station.normalCenterTexture);
    ReadTextureIfPresent(j, "hardCenterTexture", station.hardCenterTexture);
    ReadIfPresent(j, "baseRotateSpeed", station.baseRotateSpeed);
    ReadIfPresent(j, "circleRotateSpeed", station.circleRotateSpeed);
    ReadIfPresent(j, "baseSize", station.baseSize);
    ReadIfPresent(j, "circleSize", station.circleSize);
}
