#pragma once

#include "engine/Json.h"
#include "ui/Ui.h"

// A clickable button anchored on the screen.
class UiButton : public ComponentBase<UiButton, Ui>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const UiButton&)
{
    j = Json::object();
}
inline void from_json(const Json&, UiButton&) {}
