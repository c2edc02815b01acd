#pragma once

#include "engine/Json.h"

class Entity;

// The entity envelope: {"pause", "name", "components", "zLevel", "updateLevel",
// "alwaysRender", "isDestroyed"}. "components" maps type names to component objects in the
// entity's order; a second component of one type is not written. Reading calls no hooks.
void to_json(Json& j, const Entity& entity);
void from_json(const Json& j, Entity& entity);
