#include "graphics/BackgroundLayer.h"

void to_json(Json& j, const BackgroundLayer& layer)
{
    j = Json::object();
    j["image"] = layer.image;
    j["tint"] = layer.tint;
    j["sizeBounds"] = layer.sizeBounds;
    j["posBounds"] = layer.posBounds;
    j["camFactor"] = layer.camFactor;
    j["texFactor"] = layer.texFactor;
    j["camFactorIsMultiplier"] = layer.camFactorIsMultiplier;
    j["texFactorIsMultiplier"] = layer.texFactorIsMultiplier;
    j["doesRandomRotation"] = layer.doesRandomRotation;
    j["doesRepeat"] = layer.doesRepeat;
    j["isActive"] = layer.isActive;
    j["coversScreen"] = layer.coversScreen;
    j["followsCamera"] = layer.followsCamera;
    j["doesParallax"] = layer.doesParallax;
    j["name"] = layer.name;
}

void from_json(const Json& j, BackgroundLayer& layer)
{
    ReadIfPresent(j, "image", layer.image);
    ReadIfPresent(j, "tint", layer.tint);
    ReadIfPresent(j, "sizeBounds", layer.sizeBounds);
    ReadIfPresent(j, "posBounds", layer.posBounds);
    ReadIfPresent(j, "camFactor", layer.camFactor);
    ReadIfPresent(j, "texFactor", layer.texFactor);
    ReadIfPresent(j, "camFactorIsMultiplier", layer.camFactorIsMultiplier);
    ReadIfPresent(j, "texFactorIsMultiplier", layer.texFactorIsMultiplier);
    ReadIfPresent(j, "doesRandomRotation", layer.doesRandomRotation);
    ReadIfPresent(j, "doesRepeat", layer.doesRepeat);
    ReadIfPresent(j, "isActive", layer.isActive);
    ReadIfPresent(j, "coversScreen", layer.coversScreen);
    ReadIfPresent(j, "followsCamera", layer.followsCamera);
    ReadIfPresent(j, "doesParallax", layer.doesParallax);
    ReadIfPresent(j, "name", layer.name);
}
