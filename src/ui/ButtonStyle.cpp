/*
 * Ties ButtonStyle to its JSON form through a single table of keys and members, from which the
 * conversions declared in the header are made.
 */
#include "ui/ButtonStyle.h"

#include "engine/JsonFields.h"

// A tuple, since the entries differ in type: floats, colours and a string. A member added to
// ButtonStyle needs an entry here to take part in the JSON, and changing a key leaves the values
// in existing files under the old one unread.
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

// Needs the table above it, and the same type as the header's to_json and from_json.
QUILLANE_JSON_FROM_FIELDS(ButtonStyle, ButtonStyleFields)
