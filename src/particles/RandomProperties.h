#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

// Randomises its entity's look once when the entity starts: one of several images, a size
// between two bounds, a rotation.
class RandomProperties : public ComponentBase<RandomProperties>
{
public:
    std::vector<std::string> filePaths; // image paths to pick one from
    // -1 in sizeMin.x, sizeMax.x or sizeMax.y leaves the size alone.
    Vec2f sizeMin{-1.0f, -1.0f};
    Vec2f sizeMax{-1.0f, -1.0f};
    bool randomRotation = false;
    bool preserveAspectRatio = false; // the height takes the width drawn

    void Init(Entity& owner) override;
};

// {"filePaths": [...], "sizeMin": [x, y], "sizeMax": [x, y], "randomRotation",
// "preserveAspectRatio"}; missing keys keep their value.
void to_json(Json& j, const RandomProperties& properties);
void from_json(const Json& j, RandomProperties& properties);
