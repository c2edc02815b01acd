#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// All game data is insertion-ordered JSON, so written files keep a fixed key order.
using Json = nlohmann::ordered_json;

// Whether a number fits an integer type T as get<T> would read it: a float is truncated (8.9
// read into an int is 8). NaN, infinities and numbers beyond T's range do not fit.
template <typename T>
bool FitsInteger(const Json& j)
{
    using Limits = std::numeric_limits<T>;
    if (j.is_number_float())
    {
        // Both bounds are powers of two, exact as doubles; NaN fails both comparisons.
        const double whole = std::trunc(j.get<double>());
        const double top = std::ldexp(1.0, Limits::digits);
        return whole >= (std::is_signed_v<T> ? -top : 0.0) && whole < top;
    }
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (j.is_number_integer())
    {
        const std::int64_t whole = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>)
            return whole >= static_cast<std::int64_t>(Limits::min()) &&
                   whole <= static_cast<std::int64_t>(Limits::max());
        else
            return whole >= 0 && static_cast<std::uint64_t>(whole) <= Limits::max();
    }
    return true; // not a number: get<T> raises its own type error
}

// The largest size a number read from or written to a file keeps. A float cannot hold what
// JSON can (1e300 becomes infinity, which shows as nonsense, spreads through the arithmetic
// and is written back as null), and no amount, distance or rate in the game comes near it.
inline constexpr double MaxFileNumber = 1.0e15;

// A number read from a file, cut to MaxFileNumber either way; each cut is said in the trace
// with the number and what it became.
float BoundedFileNumber(double value);

// A number about to be written: NaN as 0 and anything beyond MaxFileNumber cut to it, so a
// file never holds null where a number belongs.
inline double WritableNumber(double value)
{
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, -MaxFileNumber, MaxFileNumber);
}

// The value as T, as get<T> reads it, except that an integer refuses a number it cannot hold
// with the JSON library's out_of_range error: the library's own cast of such a number is
// undefined and in practice gives the type's lowest value, which the arithmetic that follows
// overflows.
template <typename T>
T GetChecked(const Json& j)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        if (!FitsInteger<T>(j))
            throw Json::out_of_range::create(406, "number " + j.dump() + " does not fit the field", &j);
    if constexpr (std::is_same_v<T, float>)
        return BoundedFileNumber(j.get<double>());
    return j.get<T>();
}

// A float as it goes into a file.
inline Json FloatJson(float value)
{
    return static_cast<float>(WritableNumber(value));
}

// Vectors are [x, y]; colours are [r, g, b, a].
template <typename T>
void to_json(Json& j, const Vec2<T>& v)
{
    if constexpr (std::is_floating_point_v<T>)
        j = Json::array({FloatJson(v.x), FloatJson(v.y)});
    else
        j = Json::array({v.x, v.y});
}

template <typename T>
void from_json(const Json& j, Vec2<T>& v)
{
    v.x = GetChecked<T>(j.at(0));
    v.y = GetChecked<T>(j.at(1));
}

inline void to_json(Json& j, const Color& c)
{
    j = Json::array({FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)});
}

inline void from_json(const Json& j, Color& c)
{
    c.r = GetChecked<float>(j.at(0));
    c.g = GetChecked<float>(j.at(1));
    c.b = GetChecked<float>(j.at(2));
    c.a = GetChecked<float>(j.at(3));
}

// Reads a key into a field when present; a missing key leaves the field's value alone.
// A present key of the wrong type raises the JSON library's type error.
template <typename T>
void ReadIfPresent(const Json& j, const char* key, T& field)
{
    if (const auto it = j.find(key); it != j.end())
        field = GetChecked<T>(*it);
}

// Angles are radians in memory and degrees in files.
inline constexpr float DegreesPerRadian = 57.29578f;
inline constexpr float RadiansPerDegree = 0.017453292f;

inline Json AngleToJson(float radians)
{
    return FloatJson(radians * DegreesPerRadian);
}

// Reads an angle key when present; null reads as 0.
inline void ReadAngleIfPresent(const Json& j, const char* key, float& radians)
{
    if (const auto it = j.find(key); it != j.end())
        radians = it->is_null() ? 0.0f : GetChecked<float>(*it) * RadiansPerDegree;
}
