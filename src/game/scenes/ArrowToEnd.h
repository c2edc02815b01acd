#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

#include <string>

// An arrow at the edge of the view pointing at a target entity (by default the end point)
// while the target is off screen.
class ArrowToEnd : public ComponentBase<ArrowToEnd>
{
public:
    float size = 100.0f;           // side of the arrow in UI pixels
    float padding = 10.0f;         // gap between the arrow and the view's edge
    float disappearPadding = 0.0f; // how far past the view's edge the target counts as in view
    std::string targetName = "EndPoint";

    bool active = true; // an inactive arrow is placed by its scene, not by itself
    Vec2f edgePosition; // where the arrow belongs, kept up to date even while inactive
    float edgeAngle = 0.0f;

    static constexpr float TextGap = 24.0f; // points between the arrow's inner side and its distance

    // Always drawn; makes the distance read-out "DistanceText", hidden until placed.
    void Init(Entity& owner) override;
    // Parks the arrow far away while the target is in view, else puts it on the view's edge
    // toward the target, with the distance beside it.
    void Update(Entity& owner, float dt) override;
};

// {"size", "padding", "disappearPadding", "targetName"}.
void to_json(Json& j, const ArrowToEnd& arrow);
void from_json(const Json& j, ArrowToEnd& arrow);
