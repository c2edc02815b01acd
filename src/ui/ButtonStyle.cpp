/*
 * Saves and loads a button's look through one table of key and member pairs, which both converters
 * share. A member added to the style needs an entry in that table, or it is neither written nor
 * read.
 */
#include "ui/ButtonStyle.h"

#include "engine/JsonFields.h"

namespace
{
// The strings are the file format and the pointers are the code's side: a member can be renamed
// freely, but a changed string no longer matches the files already written.
constexpr auto ButtonStyleFields = std::tuple{Field("borderStroke", &ButtonStyle::borderStroke),
                                              Field("borderCornerRadius", &ButtonStyle::borderCornerRadius),
                                              Field("fillColor", &ButtonStyle::fillColor),
                                              Field("fillHoverColor", &ButtonStyle::fillHoverColor),
                                              Field("fillClickedColor", &ButtonStyle::fillClickedColor),
                                              Field("borderColor", &ButtonStyle::borderColor),
                                              Field("borderHoverColor", &ButtonStyle::borderHoverColor),
                                              Field("borderClickedColor", &ButtonStyle::borderClickedColor),
                                              Field("textColor", &ButtonStyle::textColor),
                                              Field("textHoverColor", &ButtonStyle::textHoverColor),
                                              Field("textClickedColor", &ButtonStyle::textClickedColor),
                                              Field("fontID", &ButtonStyle::fontID)};
}

void to_json(Json& j, const ButtonStyle& style)
{
    WriteFields(j, style, ButtonStyleFields);
}

void from_json(const Json& j, ButtonStyle& style)
{
    ReadFields(j, style, ButtonStyleFields);
}
