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

// Reads a key into a field when present; a missing key leaves the field's value alone.
// A present key of the wrong type raises the JSON library's type error.
template <typename T>
void ReadIfPresent(const Json& j, const char* key, T& field)
{
    if (const auto it = j.find(key); it != j.end())
        field = it->template get<T>();
}

// Angles are radians in memory and degrees in files.
inline constexpr float DegreesPerRadian = 57.29578f;
inline constexpr float RadiansPerDegree = 0.017453292f;

inline float AngleToJson(float radians)
{
    return radians * DegreesPerRadian;
}

// Reads an angle key when present; null reads as 0.
inline void ReadAngleIfPresent(const Json& j, const char* key, float& radians)
{
    if (const auto it = j.find(key); it != j.end())
        radians = it->is_null() ? 0.0f : it->template get<float>() * RadiansPerDegree;
}
