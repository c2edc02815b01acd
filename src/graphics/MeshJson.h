#pragma once

#include "engine/Json.h"

struct Mesh;

// {} for the unit sprite quad, {"halfSize", "uvSize"} for another quad, {"vertices"} for a
// free mesh.
Json MeshToJson(const Mesh& mesh);

// The cached mesh a "mesh" value names. Malformed vertex lists raise the JSON library's
// type and key errors.
Mesh* MeshFromJson(const Json& j);
