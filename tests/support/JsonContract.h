#pragma once

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// An object's keys in their written order.
inline std::vector<std::string> Keys(const Json& j)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items())
        keys.push_back(key);
    return keys;
}

// The document with every number replaced by value; only the numbers with a fraction
// (floats in the file) when floatsOnly.
inline Json WithNumbers(Json j, double value, bool floatsOnly = false)
{
    if (floatsOnly ? j.is_number_float() : j.is_number())
        return value;
    if (j.is_structured())
        for (auto& child : j)
            child = WithNumbers(child, value, floatsOnly);
    return j;
}

// Reads each object in turn into one default-constructed record, then writes it.
template <typename T>
Json ReadThenWrite(std::initializer_list<Json> inputs)
{
    T record;
    for (const Json& j : inputs)
        from_json(j, record);
    Json written;
    to_json(written, record);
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

// The contract every saved record's JSON keeps (components and the records nested in them):
// - a default record writes exactly `defaults`, in that key order;
// - `full`, which sets every key to something else, reads and writes back as it was;
// - a missing key keeps the value the record already holds: its default in a fresh record,
//   the value read before in a used one;
// - a key holding a value of the wrong JSON type, and a record that is not an object, are
//   JSON type errors. Keys whose readers accept any value by design are named in
//   `lenientKeys` (texture references keep what they cannot read).
template <typename T>
void ExpectJsonContract(const Json& defaults, const Json& full,
                        std::initializer_list<std::string_view> lenientKeys = {})
{
    SCOPED_TRACE(full.dump());
    ExpectSameJson(ReadThenWrite<T>({}), defaults);
    ExpectSameJson(ReadThenWrite<T>({Json::object()}), defaults);
    ExpectSameJson(ReadThenWrite<T>({full}), full);
    ExpectSameJson(ReadThenWrite<T>({full, Json::object()}), full);
    EXPECT_THROW(ReadThenWrite<T>({Json(5)}), Json::type_error) << "a record that is not an object";

    for (const auto& [key, value] : full.items())
    {
        EXPECT_NE(value, defaults.at(key)) << "the full case leaves " << key << " at its default";
        Json partial = full;
        partial.erase(key);
        Json expected = full;
        expected[key] = defaults.at(key);
        ExpectSameJson(ReadThenWrite<T>({partial}), expected, "without " + key);

        if (std::find(lenientKeys.begin(), lenientKeys.end(), key) != lenientKeys.end())
            continue;
        Json broken = full;
        broken[key] = value.is_string() || value.is_array() ? Json(5) : Json("five");
        EXPECT_THROW(ReadThenWrite<T>({broken}), Json::type_error) << key;
    }
}

// The same with the two objects as JSON text.
template <typename T>
void ExpectJsonContract(const std::string& defaults, const std::string& full,
                        std::initializer_list<std::string_view> lenientKeys = {})
{
    ExpectJsonContract<T>(Json::parse(defaults), Json::parse(full), lenientKeys);
}

template <typename T>
void ExpectJsonContract(const char* defaults, const char* full,
                        std::initializer_list<std::string_view> lenientKeys = {})
{
    ExpectJsonContract<T>(Json::parse(defaults), Json::parse(full), lenientKeys);
}
