#include "ui/UiImage.h"

void to_json(Json& j, const UiImage& image)
{
    j = Json::object();
    WriteUiKeys(j, image);
    j["anchor"] = image.anchor;
    j["imageFilepath"] = image.imageFilepath;
    j["style"] = image.style;
}

void from_json(const Json& j, UiImage& image)
{
    ReadUiKeys(j, image);
    ReadAnchorIfPresent(j, "anchor", image.anchor);
    ReadIfPresent(j, "imageFilepath", image.imageFilepath);
    if (const auto style = j.find("style"); style != j.end())
        from_json(*style, image.style);
}
