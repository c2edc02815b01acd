#pragma once

#include "engine/Json.h"
#include "ui/Ui.h"

// An image anchored on the screen.
class UiImage : public ComponentBase<UiImage, Ui>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const UiImage&)
{
    j = Json::object();
}
inline void from_json(const Json&, UiImage&) {}
