/*
 * Turns anchor names and JSON values into screen fractions. Names are matched exactly, capitals
 * included.
 */
#include "ui/UiAnchor.h"

#include <array>
#include <utility>

namespace
{
constexpr std::array<std::pair<std::string_view, Vec2f>, 10> NamedAnchors = {{
    {"TL", {0.0f, 0.0f}},
    {"T", {0.5f, 0.0f}},
    {"TR", {1.0f, 0.0f}},
    {"L", {0.0f, 0.5f}},
    {"C", {0.5f, 0.5f}},
    {"R", {1.0f, 0.5f}},
    {"BL", {0.0f, 1.0f}},
    {"B", {0.5f, 1.0f}},
    {"BR", {1.0f, 1.0f}},
    {"NO", NoAnchor},
}};
}

Vec2f AnchorFromName(std::string_view name)
{
    for (const auto& [anchorName, anchor] : NamedAnchors)
        if (anchorName == name)
            return anchor;
    // Unknown names, "tl" for example, end up here at the centre.
    return {0.5f, 0.5f};
}

void ReadAnchorIfPresent(const Json& j, const char* key, Vec2f& anchor)
{
    const auto it = j.find(key);
    if (it == j.end())
        return;
    // A string is taken as a name; any other value must convert to a vector.
    if (it->is_string())
        anchor = AnchorFromName(it->get_ref<const std::string&>());
    else
        anchor = it->get<Vec2f>();
}
