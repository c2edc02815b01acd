#include "ui/ButtonStyle.h"

void to_json(Json& j, const ButtonStyle& style)
{
    j = Json::object();
    j["borderStroke"] = style.borderStroke;
    j["borderCornerRadius"] = style.borderCornerRadius;
    j["fillColor"] = style.fillColor;
    j["fillHoverColor"] = style.fillHoverColor;
    j["fillClickedColor"] = style.fillClickedColor;
    j["borderColor"] = style.borderColor;
    j["borderHoverColor"] = style.borderHoverColor;
    j["borderClickedColor"] = style.borderClickedColor;
    j["textColor"] = style.textColor;
    j["textHoverColor"] = style.textHoverColor;
    j["textClickedColor"] = style.textClickedColor;
    j["fontID"] = style.fontID;
}

void from_json(const Json& j, ButtonStyle& style)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "borderStroke", style.borderStroke);
    ReadIfPresent(j, "borderCornerRadius", style.borderCornerRadius);
    ReadIfPresent(j, "fillColor", style.fillColor);
    ReadIfPresent(j, "fillHoverColor", style.fillHoverColor);
    ReadIfPresent(j, "fillClickedColor", style.fillClickedColor);
    ReadIfPresent(j, "borderColor", style.borderColor);
    ReadIfPresent(j, "borderHoverColor", style.borderHoverColor);
    ReadIfPresent(j, "borderClickedColor", style.borderClickedColor);
    ReadIfPresent(j, "textColor", style.textColor);
    ReadIfPresent(j, "textHoverColor", style.textHoverColor);
    ReadIfPresent(j, "textClickedColor", style.textClickedColor);
    ReadIfPresent(j, "fontID", style.fontID);
}
