/*
 * One table pairs the JSON keys with Transform's members; Angle marks the one kept in degrees
 * there.
 */
#include "physics/Transform.h"

#include "engine/JsonFields.h"

constexpr auto TransformFields = std::tuple{Field("pos", &Transform::position), Field("size", &Transform::size),
                                            Angle("rotation", &Transform::rotation)};

QUILLANE_JSON_FROM_FIELDS(Transform, TransformFields)
