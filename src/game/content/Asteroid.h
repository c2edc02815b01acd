#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

#include <string>

// Marks a single asteroid, a ship made of asteroid tiles that goes away with its arrow once
// its last tile is destroyed.
class Asteroid : public ComponentBase<Asteroid>
{
public:
    // The arrow made for the asteroid of that name.
    static std::string ArrowName(const std::string& asteroidName);

    void Update(Entity& owner, float dt) override;
};

// Holds no data: written as {}, and what is read is ignored.
void to_json(Json& j, const Asteroid& asteroid);
void from_json(const Json& j, Asteroid& asteroid);
