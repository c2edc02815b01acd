/*
 * Init fixes a start and an end point for each arrow from the entity's position at that moment,
 * and Update blends between them with one phase shared by the whole ring. An entity that moves
 * later does not take its arrows along until Init runs again.
 */
#include "game/scenes/ArrowCircle.h"

#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "engine/JsonFields.h"
#include "graphics/DrawMesh.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "physics/Transform.h"

#include <cmath>

#include "graphics/TextureJson.h"

constexpr auto ArrowCircleFields =
    std::tuple{Field("numArrows", &ArrowCircle::numArrows), Field("radius", &ArrowCircle::radius),
               Field("endRadius", &ArrowCircle::endRadius), TextureRef("arrowTexture", &ArrowCircle::arrowTexture),
               Field("size", &ArrowCircle::size)};

QUILLANE_JSON_FROM_FIELDS(ArrowCircle, ArrowCircleFields)

void ArrowCircle::Load(Entity&)
{
    mesh = GetSpriteQuad();
}

void ArrowCircle::Init(Entity& owner)
{
    arrows.clear();
    phase = 0.0f;
    // Leaves the ring empty and keeps the division below from meeting zero.
    if (numArrows <= 0)
        return;
    const Transform* transform = owner.GetComponent<Transform>();
    const Vec2f centre = transform != nullptr ? transform->position : Vec2f{};
    angleStep = 6.283f / static_cast<float>(numArrows);
    arrows.reserve(static_cast<std::size_t>(numArrows));
    for (std::int32_t i = 0; i < numArrows; ++i)
    {
        const float a = static_cast<float>(i) * angleStep;
        const Vec2f along{std::cos(a), std::sin(a)};
        CircleArrow arrow;
        arrow.startPosition = centre + along * radius;
        arrow.endPosition = centre + along * endRadius;
        arrow.currentPosition = arrow.startPosition;
        // The angle is measured from the y axis, hence x before y, then turned by half a circle.
        arrow.rotation = std::atan2(arrow.startPosition.x - centre.x, arrow.startPosition.y - centre.y) + Pi;
        arrows.push_back(arrow);
    }
}

void ArrowCircle::Update(Entity&, float dt)
{
    if (phase < 1.0f)
        phase += dt;
    else
        phase = 0.0f;
    for (CircleArrow& arrow : arrows)
    {
        // From radius 100 to 60, a phase of 0.25 stands at 90 with alpha about 0.71. Alpha is near
        // zero at both ends, which hides the jump back to the start.
        arrow.currentPosition = arrow.startPosition * (1.0f - phase) + arrow.endPosition * phase;
        arrow.alpha = std::sin(phase * 3.1415f);
    }
}

void ArrowCircle::Draw(Entity&)
{
    for (const CircleArrow& arrow : arrows)
        DrawMeshTinted(shaders.texture, arrow.currentPosition, {size, size}, arrow.rotation, mesh, arrowTexture,
                       {1.0f, 1.0f, 1.0f, arrow.alpha}, {});
}
