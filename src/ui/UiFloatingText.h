#pragma once

#include "engine/Json.h"
#include "ui/Ui.h"

// Text anchored on the screen.
class UiFloatingText : public ComponentBase<UiFloatingText, Ui>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const UiFloatingText&)
{
    j = Json::object();
}
inline void from_json(const Json&, UiFloatingText&) {}
