#include "ui/ImageStyle.h"

void to_json(Json& j, const ImageStyle& style)
{
    j = Json::object();
    j["borderStroke"] = style.borderStroke;
    j["borderCornerRadius"] = style.borderCornerRadius;
    j["fillColor"] = style.fillColor;
    j["borderColor"] = style.borderColor;
}

void from_json(const Json& j, ImageStyle& style)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "borderStroke", style.borderStroke);
    ReadIfPresent(j, "borderCornerRadius", style.borderCornerRadius);
    ReadIfPresent(j, "fillColor", style.fillColor);
    ReadIfPresent(j, "borderColor", style.borderColor);
}
