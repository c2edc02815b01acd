#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Where cargo is paid out.
class CashoutStation : public ComponentBase<CashoutStation>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const CashoutStation&)
{
    j = Json::object();
}
inline void from_json(const Json&, CashoutStation&) {}
