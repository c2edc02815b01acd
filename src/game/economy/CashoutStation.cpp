/*
 * Draws the cashout station as three textured quads on one centre and keeps two of them turning.
 * Update advances the angles, Draw reads them together with the owner's Transform, and the run's
 * difficulty, asked for at each draw, selects the centre picture.
 */
#include "game/economy/CashoutStation.h"

#include "ecs/Entity.h"
#include "engine/JsonFields.h"
#include "game/content/EventSystem.h"
#include "graphics/DrawMesh.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "physics/Transform.h"

#include "graphics/TextureJson.h"

// The two angles have no entry, so they are not saved.
constexpr auto CashoutStationFields =
    std::tuple{TextureRef("baseTexture", &CashoutStation::baseTexture),
               TextureRef("circleTexture", &CashoutStation::circleTexture),
               TextureRef("easyCenterTexture", &CashoutStation::easyCenterTexture),
               TextureRef("normalCenterTexture", &CashoutStation::normalCenterTexture),
               TextureRef("hardCenterTexture", &CashoutStation::hardCenterTexture),
               Field("baseRotateSpeed", &CashoutStation::baseRotateSpeed),
               Field("circleRotateSpeed", &CashoutStation::circleRotateSpeed),
               Field("baseSize", &CashoutStation::baseSize),
               Field("circleSize", &CashoutStation::circleSize)};

QUILLANE_JSON_FROM_FIELDS(CashoutStation, CashoutStationFields)

void CashoutStation::Update(Entity&, float dt)
{
    // Speeds are in degrees and angles in radians: 90 degrees per second over 0.5 s adds 45
    // degrees, about 0.785.
    baseAngle += dt * baseRotateSpeed * RadiansPerDegree;
    circleAngle += dt * circleRotateSpeed * RadiansPerDegree;
}

void CashoutStation::Draw(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    // Without a Transform there is no position to draw at, so the station stays invisible.
    if (transform == nullptr)
        return;
    const Vec2f at = transform->position;
    const Mesh* quad = GetSpriteQuad();
    DrawMesh(shaders.texture, at, {baseSize, baseSize}, baseAngle, quad, baseTexture, 0, 1, 1);
    DrawMesh(shaders.texture, at, {circleSize, circleSize}, circleAngle, quad, circleTexture, 0, 1, 1);
    // Easy is the starting choice and also covers a difficulty that has no case below.
    const Texture* centre = easyCenterTexture;
    switch (EventSystem::Get().RunDifficulty())
    {
    case Difficulty::Normal: centre = normalCenterTexture; break;
    case Difficulty::Hard: centre = hardCenterTexture; break;
    default: break;
    }
    // Drawn last to lie on top, unrotated and a third of the circle's size: a circle of 300 gets a
    // centre of 100.
    DrawMesh(shaders.texture, at, {circleSize / 3.0f, circleSize / 3.0f}, 0.0f, quad, centre, 0, 1, 1);
}
