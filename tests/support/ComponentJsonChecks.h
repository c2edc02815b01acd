#pragma once

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

// Reads each object in turn into one default-constructed component, then writes it.
template <typename T>
Json ReadThenWrite(std::initializer_list<Json> inputs)
{
    T component;
    for (const Json& j : inputs)
        from_json(j, component);
    Json written;
    to_json(written, component);
    return written;
}

// Same keys in the same order and the same values, integers staying integers. Floating-point
// numbers agree within float precision, since angles pass through degrees.
inline void ExpectSameJson(const Json& actual, const Json& expected, const std::string& where = "$")
{
    ASSERT_EQ(actual.type_name(), std::string_view(expected.type_name())) << where;
    if (expected.is_number())
    {
        EXPECT_EQ(actual.is_number_integer(), expected.is_number_integer()) << where << ": " << actual;
        const double e = expected.get<double>();
        EXPECT_NEAR(actual.get<double>(), e, 1e-6 * std::max(1.0, std::abs(e))) << where;
    }
    else if (expected.is_object())
    {
        ASSERT_EQ(actual.size(), expected.size()) << where << ": " << actual;
        for (auto a = actual.begin(), e = expected.begin(); e != expected.end(); ++a, ++e)
        {
            ASSERT_EQ(a.key(), e.key()) << where;
            ExpectSameJson(a.value(), e.value(), where + "." + e.key());
        }
    }
    else if (expected.is_array())
    {
        ASSERT_EQ(actual.size(), expected.size()) << where;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectSameJson(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
    }
    else
    {
        EXPECT_EQ(actual, expected) << where;
    }
}

// What every component's JSON does: a default component writes `defaults`; `full`, which
// sets every key to something else, reads and writes back as it was; a missing key keeps
// the value already held; a key holding a value of the wrong type is a JSON type error.
// Keys whose readers accept any value by design are named in `lenientKeys`.
template <typename T>
void ExpectComponentJson(const Json& defaults, const Json& full,
                         std::initializer_list<std::string_view> lenientKeys = {})
{
    ExpectSameJson(ReadThenWrite<T>({}), defaults);
    ExpectSameJson(ReadThenWrite<T>({Json::object()}), defaults);
    ExpectSameJson(ReadThenWrite<T>({full}), full);
    ExpectSameJson(ReadThenWrite<T>({full, Json::object()}), full);

    for (const auto& [key, value] : full.items())
    {
        EXPECT_NE(value, defaults.at(key)) << "the full case leaves " << key << " at its default";
        if (std::find(lenientKeys.begin(), lenientKeys.end(), key) != lenientKeys.end())
            continue;
        Json broken = full;
        broken[key] = value.is_string() || value.is_array() ? Json(5) : Json("five");
        EXPECT_THROW(ReadThenWrite<T>({broken}), Json::type_error) << key;
    }
}
