/*
 * Saves and loads an image's frame through one table of keys and members, so both converters
 * agree; a new member needs an entry there.
 */
#include "ui/ImageStyle.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto ImageStyleFields = std::tuple{
    Field("borderStroke", &ImageStyle::borderStroke), Field("borderCornerRadius", &ImageStyle::borderCornerRadius),
    Field("fillColor", &ImageStyle::fillColor), Field("borderColor", &ImageStyle::borderColor)};
}

void to_json(Json& j, const ImageStyle& style)
{
    WriteFields(j, style, ImageStyleFields);
}

void from_json(const Json& j, ImageStyle& style)
{
    ReadFields(j, style, ImageStyleFields);
}
