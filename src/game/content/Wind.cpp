/*
 * Moves a particle emitter along a line ahead of the player ship and enables it only during a
 * boost. Init records the emitter's spawn rate and size; Update derives three points from the
 * ship's velocity, the window size and the camera's largest zoom, then switches, scales and places
 * the emitter; Draw marks those points. Init has to run before Update, which scales the recorded
 * size.
 */
#include "game/content/Wind.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/Random.h"
#include "game/ships/Ship.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/DrawMesh.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"

#include <cmath>

void to_json(Json& j, const Wind&)
{
    j = Json::object();
}

void from_json(const Json&, Wind&)
{
}

namespace
{
constexpr float MarkerSide = 50.0f;
constexpr float LeastSpeed = 50.0f;

Vec2f Normalised(Vec2f v)
{
    const float length = v.Length();
    // The test keeps a zero vector zero instead of dividing by its length.
    return length > 0.0f ? v / length : Vec2f{};
}
}

void Wind::Init(Entity& owner)
{
    aheadPoint = {};
    if (const ParticleEmitter* emitter = owner.GetComponent<ParticleEmitter>())
    {
        baseSpawnRate = emitter->spawnRate;
        // Kept because Update overwrites the emitter's sizeBegin: scaling the live value would
        // compound, so at a window scale of 2 a size of 10 would become 20, then 40.
        baseSizeBegin = emitter->sizeBegin;
    }
}

void Wind::Update(Entity& owner, float)
{
    const Entity* player = EntityManager::Get().GetPlayerShip();
    if (player == nullptr)
        return;
    const Transform* playerTransform = player->GetComponent<Transform>();
    const PhysicsAdvanced* physics = player->GetComponent<PhysicsAdvanced>();
    const Ship* ship = player->GetComponent<Ship>();
    ParticleEmitter* emitter = owner.GetComponent<ParticleEmitter>();
    if (playerTransform == nullptr || physics == nullptr || ship == nullptr)
        return;
    const Vec2f v = physics->velocity;
    // A ship standing still has no heading: the points then sit on the ship itself.
    const Vec2f heading = Normalised(v);
    const float zoomMax = currentCamera != nullptr ? currentCamera->zoomMax : 1.0f;
    // Half the window's diagonal times the largest zoom: 1600 by 1200 at a zoomMax of 2 gives 0.5
    // * 2000 * 2 = 2000. The diagonal makes the distance the same for every heading.
    const float reach = 0.5f *
                        std::sqrt(static_cast<float>(screenWidth) * static_cast<float>(screenWidth) +
                                  static_cast<float>(screenHeight) * static_cast<float>(screenHeight)) *
                        zoomMax;
    aheadPoint = playerTransform->position + heading * reach;
    // The two perpendiculars of the velocity: flying along (1, 0) they are (0, -1) and (0, 1), so
    // the line between the side points is twice reach long with aheadPoint in its middle.
    sidePointA = aheadPoint + Normalised({v.y, -v.x}) * reach;
    sidePointB = aheadPoint + Normalised({-v.y, v.x}) * reach;
    // Tested only after the points are set, so Draw has current ones even without an emitter.
    if (emitter == nullptr)
        return;

    const Vec2f a = physics->acceleration;
    // All three must hold, so a boosting ship that coasts without acceleration, or flies at
    // exactly LeastSpeed, switches the emitter off.
    const bool blowing = ship->boostTimer > 0.0f && (a.x != 0.0f || a.y != 0.0f) && v.Length() > LeastSpeed;
    emitter->isEnabled = blowing;
    if (!blowing)
        return;
    emitter->angleDeg = std::atan2(v.x, v.y);
    emitter->sizeBegin = windowScale * baseSizeBegin;
    // A fresh random spot at each update spreads the particles over the whole line: 0 gives
    // sidePointB, 1 gives sidePointA.
    if (Transform* transform = owner.GetComponent<Transform>())
        transform->position = sidePointB + (sidePointA - sidePointB) * RandomFloat(0.0f, 1.0f);
}

void Wind::Draw(Entity&)
{
    const Texture* marker = GetTexture("Assets/Graphics/Particle/CashMoney.png", 1, 1, false);
    for (const Vec2f at : {aheadPoint, sidePointA, sidePointB})
        DrawMesh(shaders.texture, at, {MarkerSide, MarkerSide}, 0.0f, GetSpriteQuad(), marker, 0, 1, 1);
}
