#pragma once

#include "engine/Json.h"

#include <string>

// A nested record of the wrong JSON kind is broken data: raise the JSON library's own type
// error, as a wrongly typed number or string would.
inline void RequireObject(const Json& j)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
}

inline void RequireArray(const Json& j)
{
    if (!j.is_array())
        throw Json::type_error::create(302, "type must be array, but is " + std::string(j.type_name()), &j);
}
