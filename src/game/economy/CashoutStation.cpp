#include "game/economy/CashoutStation.h"

#include "engine/JsonFields.h"

#include "graphics/TextureJson.h"

namespace
{
constexpr auto CashoutStationFields =
    std::tuple{TextureRef("baseTexture", &CashoutStation::baseTexture),
               TextureRef("circleTexture", &CashoutStation::circleTexture),
               TextureRef("easyCenterTexture", &CashoutStation::easyCenterTexture),
               TextureRef("normalCenterTexture", &CashoutStation::normalCenterTexture),
               TextureRef("hardCenterTexture", &CashoutStation::hardCenterTexture),
               Field("baseRotateSpeed", &CashoutStation::baseRotateSpeed),
               Field("circleRotateSpeed", &CashoutStation::circleRotateSpeed),
               Field("baseSize", &CashoutStation::baseSize),
               Field("circleSize", &CashoutStation::circleSize)};
}

void to_json(Json& j, const CashoutStation& station)
{
    WriteFields(j, station, CashoutStationFields);
}

void from_json(const Json& j, CashoutStation& station)
{
    ReadFields(j, station, CashoutStationFields);
}
