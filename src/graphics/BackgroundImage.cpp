#include "graphics/BackgroundImage.h"

#include "graphics/TextureJson.h"

#include <string>

namespace
{
// Raises the JSON library's type error for anything but an object.
void RequireObject(const Json& j)
{
    static_cast<void>(j.get_ref<const Json::object_t&>());
}

Json KindToJson(const TextureImage& image)
{
    return TextureToJson(image.texture);
}

Json KindToJson(const PlanetImage& planet)
{
    Json j = Json::object();
    j["lightIndex"] = planet.lightIndex;
    j["noiseIndex"] = planet.noiseIndex;
    j["sphereIndex"] = planet.sphereIndex;
    return j;
}

Json KindToJson(const GridImage& grid)
{
    Json j = Json::object();
    j["gridTexture"] = TextureToJson(grid.gridTexture);
    j["gridPixelSize"] = grid.gridPixelSize;
    return j;
}

Json KindToJson(const NebulaImage& nebula)
{
    Json j = Json::object();
    j["nebulaTexture"] = TextureToJson(nebula.nebulaTexture);
    j["lightColor"] = nebula.lightColor;
    return j;
}

Json KindToJson(const FogImage& fog)
{
    Json j = Json::object();
    j["primaryColor"] = fog.primaryColor;
    return j;
}

Json KindToJson(const PoisonImage& poison)
{
    Json j = Json::object();
    j["DPS"] = poison.dps;
    j["speed"] = poison.speed;
    return j;
}

const char* KindKey(const TextureImage&)
{
    return "texture";
}
const char* KindKey(const PlanetImage&)
{
    return "planet";
}
const char* KindKey(const GridImage&)
{
    return "grid";
}
const char* KindKey(const NebulaImage&)
{
    return "nebula";
}
const char* KindKey(const FogImage&)
{
    return "fog";
}
const char* KindKey(const PoisonImage&)
{
    return "poison";
}

void ReadKind(const Json& j, TextureImage& image)
{
    image.texture = TextureFromJson(j, image.texture);
}

void ReadKind(const Json& j, PlanetImage& planet)
{
    RequireObject(j);
    ReadIfPresent(j, "lightIndex", planet.lightIndex);
    ReadIfPresent(j, "noiseIndex", planet.noiseIndex);
    ReadIfPresent(j, "sphereIndex", planet.sphereIndex);
}

void ReadKind(const Json& j, GridImage& grid)
{
    RequireObject(j);
    ReadTextureIfPresent(j, "gridTexture", grid.gridTexture);
    ReadIfPresent(j, "gridPixelSize", grid.gridPixelSize);
}

void ReadKind(const Json& j, NebulaImage& nebula)
{
    RequireObject(j);
    ReadTextureIfPresent(j, "nebulaTexture", nebula.nebulaTexture);
    ReadIfPresent(j, "lightColor", nebula.lightColor);
}

void ReadKind(const Json& j, FogImage& fog)
{
    RequireObject(j);
    ReadIfPresent(j, "primaryColor", fog.primaryColor);
}

void ReadKind(const Json& j, PoisonImage& poison)
{
    RequireObject(j);
    ReadIfPresent(j, "DPS", poison.dps);
    ReadIfPresent(j, "speed", poison.speed);
}

// A kind read from a file starts from its defaults, so a planet's colours and a nebula's
// selection are never carried over from whatever the image held before.
template <typename Kind>
void ReadFresh(const Json& j, BackgroundImage& image)
{
    Kind kind;
    ReadKind(j, kind);
    image.kind = kind;
}
}

void to_json(Json& j, const BackgroundImage& image)
{
    j = Json::object();
    std::visit([&j](const auto& kind) { j[KindKey(kind)] = KindToJson(kind); }, image.kind);
}

void from_json(const Json& j, BackgroundImage& image)
{
    const Json::object_t& members = j.get_ref<const Json::object_t&>();
    if (members.empty())
        return;
    const std::string& key = members.begin()->first;
    const Json& content = members.begin()->second;
    if (key == "texture")
        ReadFresh<TextureImage>(content, image);
    else if (key == "planet")
        ReadFresh<PlanetImage>(content, image);
    else if (key == "grid")
        ReadFresh<GridImage>(content, image);
    else if (key == "nebula")
        ReadFresh<NebulaImage>(content, image);
    else if (key == "fog")
        ReadFresh<FogImage>(content, image);
    else if (key == "poison")
        ReadFresh<PoisonImage>(content, image);
}
