#include "ui/UiFloatingText.h"

void to_json(Json& j, const UiFloatingText& text)
{
    j = Json::object();
    WriteUiKeys(j, text);
    j["label"] = text.label;
}

void from_json(const Json& j, UiFloatingText& text)
{
    ReadUiKeys(j, text);
    ReadIfPresent(j, "label", text.label);
}
