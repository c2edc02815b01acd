#include "ui/UiButton.h"

namespace
{
constexpr auto UiButtonFields = std::tuple_cat(UiFields, std::tuple{UiAnchorField, Field("label", &UiButton::label),
                                                                    Field("imageFilepath", &UiButton::imageFilepath),
                                                                    Field("style", &UiButton::style)});
}

void to_json(Json& j, const UiButton& button)
{
    WriteFields(j, button, UiButtonFields);
}

void from_json(const Json& j, UiButton& button)
{
    ReadFields(j, button, UiButtonFields);
}
