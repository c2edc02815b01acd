#include "game/scenes/StationSelectable.h"

#include "engine/JsonFields.h"

#include "graphics/TextureJson.h"

namespace
{
constexpr auto StationSelectableFields =
    std::tuple{TextureRef("iconTexture", &StationSelectable::iconTexture),
               TextureRef("selectedIconTexture", &StationSelectable::selectedIconTexture),
               TextureRef("lightTexture", &StationSelectable::lightTexture),
               TextureRef("selectedLightTexture", &StationSelectable::selectedLightTexture),
               TextureRef("rotatingTexture", &StationSelectable::rotatingTexture),
               Field("rotatingSpeed", &StationSelectable::rotatingSpeed)};
}

void to_json(Json& j, const StationSelectable& station)
{
    WriteFields(j, station, StationSelectableFields);
}

void from_json(const Json& j, StationSelectable& station)
{
    ReadFields(j, station, StationSelectableFields);
}
