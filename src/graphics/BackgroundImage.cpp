/*
 * Converts a layer's image, one of six kinds held in a variant, to and from an object whose key
 * names the kind. Overloads of KindKey, KindToJson, ReadKind and FieldsOf pick the key, the
 * conversion and the field table by type. Writing visits the variant, while reading compares the
 * first key with each kind's name and replaces the whole variant.
 */
#include "graphics/BackgroundImage.h"

#include "engine/JsonFields.h"
#include "graphics/TextureJson.h"

#include <string>

namespace
{
// Each kind's content, but the plain texture, whose content is the reference itself.
constexpr auto PlanetFields =
    std::tuple{Field("lightIndex", &PlanetImage::lightIndex), Field("noiseIndex", &PlanetImage::noiseIndex),
               Field("sphereIndex", &PlanetImage::sphereIndex)};
constexpr auto GridFields =
    std::tuple{TextureRef("gridTexture", &GridImage::gridTexture), Field("gridPixelSize", &GridImage::gridPixelSize)};
// selected has no entry, so it is not saved; Background::Init chooses anew.
constexpr auto NebulaFields =
    std::tuple{TextureRef("nebulaTexture", &NebulaImage::nebulaTexture), Field("lightColor", &NebulaImage::lightColor)};
constexpr auto FogFields = std::tuple{Field("primaryColor", &FogImage::primaryColor)};
constexpr auto PoisonFields = std::tuple{Field("DPS", &PoisonImage::dps), Field("speed", &PoisonImage::speed)};

constexpr const auto& FieldsOf(const PlanetImage&)
{
    return PlanetFields;
}
constexpr const auto& FieldsOf(const GridImage&)
{
    return GridFields;
}
constexpr const auto& FieldsOf(const NebulaImage&)
{
    return NebulaFields;
}
constexpr const auto& FieldsOf(const FogImage&)
{
    return FogFields;
}
constexpr const auto& FieldsOf(const PoisonImage&)
{
    return PoisonFields;
}

// Preferred over the template below for a texture, which has no field table and is written as the
// bare reference.
Json KindToJson(const TextureImage& image)
{
    return TextureToJson(image.texture);
}

template <typename Kind>
Json KindToJson(const Kind& kind)
{
    Json j;
    WriteFields(j, kind, FieldsOf(kind));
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
    // Read through ReadFresh, the texture passed as the current one is null.
    image.texture = TextureFromJson(j, image.texture);
}

template <typename Kind>
void ReadKind(const Json& j, Kind& kind)
{
    ReadFields(j, kind, FieldsOf(kind));
}

// A kind read from a file starts from its defaults, so a planet's colours and a nebula's
// selection are never carried over from whatever the image held before.
template <typename Kind>
void ReadFresh(const Json& j, BackgroundImage& image)
{
    Kind kind;
    ReadKind(j, kind);
    // Assigned after the read, so content that throws leaves the image as it was.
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
    // A new kind needs a branch here too. The compiler asks for its KindKey and FieldsOf overloads
    // through the visit in to_json, but a forgotten branch just leaves such an image unread.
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
