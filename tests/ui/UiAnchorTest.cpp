/*
 * Checks how an anchor, a fraction of the screen on each axis, is obtained from a name and from
 * JSON. Names go through AnchorFromName directly and through ReadAnchorIfPresent, which must
 * agree, and the second test covers arrays, a missing key and values of other types.
 */
#include "ui/UiAnchor.h"

#include <gtest/gtest.h>

TEST(UiAnchor, NamesGiveTheirScreenFractionsAndUnknownNamesTheCentre)
{
    const struct
    {
        const char* name;
        Vec2f anchor;
    } cases[] = {
        {"TL", {0, 0}},     {"T", {0.5f, 0}},     {"TR", {1, 0}},        {"L", {0, 0.5f}}, {"C", {0.5f, 0.5f}},
        {"R", {1, 0.5f}},   {"BL", {0, 1}},       {"B", {0.5f, 1}},      {"BR", {1, 1}},   {"NO", {-1, -1}},
        {"", {0.5f, 0.5f}}, {"br", {0.5f, 0.5f}}, {"TOP", {0.5f, 0.5f}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AnchorFromName(c.name), c.anchor) << c.name;
        // No case expects 7, so a read that left the anchor alone would show up.
        Vec2f read{7, 7};
        ReadAnchorIfPresent(Json{{"anchor", c.name}}, "anchor", read);
        EXPECT_EQ(read, c.anchor) << c.name;
    }
}

TEST(UiAnchor, ReadsArraysKeepsAMissingAnchorAndRejectsOtherTypes)
{
    Vec2f anchor{0.25f, 0.75f};
    ReadAnchorIfPresent(Json::object(), "anchor", anchor);
    EXPECT_EQ(anchor, Vec2f(0.25f, 0.75f));

    ReadAnchorIfPresent(Json::parse(R"({"anchor": [0.1, 0.9]})"), "anchor", anchor);
    EXPECT_EQ(anchor, Vec2f(0.1f, 0.9f));

    // A null value is rejected like any other wrong type; it does not count as a missing anchor.
    for (const char* bad :
         {R"({"anchor": 5})", R"({"anchor": true})", R"({"anchor": {"x": 1}})", R"({"anchor": null})"})
        EXPECT_THROW(ReadAnchorIfPresent(Json::parse(bad), "anchor", anchor), Json::type_error) << bad;
}
