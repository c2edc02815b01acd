/*
 * Ties the JSON keys of an image's frame to its fields through one table for reading and writing.
 */
#include "ui/ImageStyle.h"

#include "engine/JsonFields.h"

constexpr auto ImageStyleFields = std::tuple{
    Field("borderStroke", &ImageStyle::borderStroke), Field("borderCornerRadius", &ImageStyle::borderCornerRadius),
    Field("fillColor", &ImageStyle::fillColor), Field("borderColor", &ImageStyle::borderColor)};

QUILLANE_JSON_FROM_FIELDS(ImageStyle, ImageStyleFields)
