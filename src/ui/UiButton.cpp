#include "ui/UiButton.h"

void to_json(Json& j, const UiButton& button)
{
    j = Json::object();
    WriteUiKeys(j, button);
    j["anchor"] = button.anchor;
    j["label"] = button.label;
    j["imageFilepath"] = button.imageFilepath;
    j["style"] = button.style;
}

void from_json(const Json& j, UiButton& button)
{
    ReadUiKeys(j, button);
    ReadAnchorIfPresent(j, "anchor", button.anchor);
    ReadIfPresent(j, "label", button.label);
    ReadIfPresent(j, "imageFilepath", button.imageFilepath);
    if (const auto style = j.find("style"); style != j.end())
        from_json(*style, button.style);
}
