#include "ui/UiImage.h"

namespace
{
constexpr auto UiImageFields =
    std::tuple_cat(UiFields, std::tuple{UiAnchorField, Field("imageFilepath", &UiImage::imageFilepath),
                                        Field("style", &UiImage::style)});
}

void to_json(Json& j, const UiImage& image)
{
    WriteFields(j, image, UiImageFields);
}

void from_json(const Json& j, UiImage& image)
{
    ReadFields(j, image, UiImageFields);
}
