#pragma once

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>

// The contract every component's JSON keeps: the defaults write exactly `defaults`, a full
// object reads and writes back unchanged, a missing key keeps its default while the others
// still read, and a key of the wrong type is a type error.
template <typename T>
void ExpectJsonContract(const std::string& defaults, const std::string& full)
{
    SCOPED_TRACE(full);
    EXPECT_EQ(Json(T{}).dump(), defaults);
    EXPECT_EQ(Json(Json::object().get<T>()).dump(), defaults);
    const Json fullJson = Json::parse(full);
    const Json defaultJson = Json::parse(defaults);
    EXPECT_EQ(Json(fullJson.get<T>()).dump(), full);
    for (const auto& item : fullJson.items())
    {
        Json partial = fullJson;
        partial.erase(item.key());
        Json expected = fullJson;
        expected[item.key()] = defaultJson.at(item.key());
        EXPECT_EQ(Json(partial.get<T>()).dump(), expected.dump()) << "without " << item.key();

        // Texture references are lenient by design: anything unreadable keeps the texture.
        if (item.value().is_object() && item.value().contains("filename"))
            continue;
        Json wrong = fullJson;
        wrong[item.key()] = item.value().is_string() ? Json(5) : Json("wrong");
        EXPECT_THROW(wrong.get<T>(), Json::type_error) << item.key();
    }
}
