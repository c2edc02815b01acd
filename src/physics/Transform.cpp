/*
 * Converts a transform to and from JSON through one shared table, so both directions use the same
 * keys and the same angle conversion.
 */
#include "physics/Transform.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto TransformFields = std::tuple{Field("pos", &Transform::position), Field("size", &Transform::size),
                                            Angle("rotation", &Transform::rotation)};
}

void to_json(Json& j, const Transform& t)
{
    WriteFields(j, t, TransformFields);
}

void from_json(const Json& j, Transform& t)
{
    ReadFields(j, t, TransformFields);
}
