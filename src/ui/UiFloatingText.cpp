#include "ui/UiFloatingText.h"

namespace
{
constexpr auto UiFloatingTextFields = std::tuple_cat(UiFields, std::tuple{Field("label", &UiFloatingText::label)});
}

void to_json(Json& j, const UiFloatingText& text)
{
    WriteFields(j, text, UiFloatingTextFields);
}

void from_json(const Json& j, UiFloatingText& text)
{
    ReadFields(j, text, UiFloatingTextFields);
}
