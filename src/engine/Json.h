#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <nlohmann/json.hpp>

// All game data is insertion-ordered JSON, so written files keep a fixed key order.
using Json = nlohmann::ordered_json;

// Vectors are [x, y]; colours are [r, g, b, a].
template <typename T>
void to_json(Json& j, const Vec2<T>& v)
{
    j = Json::array({v.x, v.y});
}

template <typename T>
void from_json(const Json& j, Vec2<T>& v)
{
    v.x = j.at(0).get<T>();
    v.y = j.at(1).get<T>();
}

inline void to_json(Json& j, const Color& c)
{
    j = Json::array({c.r, c.g, c.b, c.a});
}

inline void from_json(const Json& j, Color& c)
{
    c.r = j.at(0).get<float>();
    c.g = j.at(1).get<float>();
    c.b = j.at(2).get<float>();
    c.a = j.at(3).get<float>();
}
