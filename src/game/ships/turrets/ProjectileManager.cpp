/*
 * Owns the shots in flight, along with a flat list of collider records that point into them. An
 * update moves the shots, refreshes the records, runs the shot and ship collision passes and only
 * then frees what was marked destroyed, so pointers stay good throughout the passes. Drawing
 * gathers one instance per shot and sends them together, by bindless handle or in batches limited
 * by texture units.
 */
#include "game/ships/turrets/ProjectileManager.h"

#include "engine/input/InputSystem.h"
#include "game/ships/ProjectileShipHits.h"
#include "game/ships/ShowColliders.h"
#include "game/ships/turrets/ProjectileColliders.h"
#include "graphics/DrawMesh.h"
#include "graphics/GL.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "physics/CircleCollider.h"
#include "physics/ProjectileContacts.h"

#include <algorithm>
#include <chrono>

ProjectileManager& ProjectileManager::Get()
{
    static ProjectileManager instance;
    return instance;
}

void ProjectileManager::Init()
{
    // Made once, so a repeated Init keeps the buffer. Until it exists, Draw shows nothing.
    if (buffer == nullptr)
        buffer = std::make_unique<InstanceBuffer>(*GetSpriteQuad(), sizeof(ProjectileInstance),
                                                  DescribeProjectileInstanceAttributes);
}

Entity* ProjectileManager::AddProjectile(std::unique_ptr<Entity> projectile)
{
    projectiles.push_back(std::move(projectile));
    // The new records land at the back, past placedColliders, which is how PlaceNewColliders knows
    // them. The caller may still move the shot through the returned pointer, so the position noted
    // here is provisional.
    AddColliderInfos(*projectiles.back(), colliders);
    return projectiles.back().get();
}

bool ProjectileManager::Takes(const Entity& entity) const
{
    return entity.GetComponent<Projectile>() != nullptr;
}

void ProjectileManager::DestroyAll()
{
    // Only marks them: the entities and their collider records stay until FreeDestroyed runs in
    // the next Update, so pointers held elsewhere do not dangle at once.
    for (auto& projectile : projectiles)
        projectile->isDestroyed = true;
}

void ProjectileManager::Update(float dt)
{
    const auto start = std::chrono::steady_clock::now();
    // Shots fired since the last pass start their sweep where they were fired.
    PlaceNewColliders();
    // Shots fired during this walk join the pool at its end and wait for the next frame.
    const std::size_t count = projectiles.size();
    // Walks by index because a shot fired during the walk can make the vector reallocate, which
    // would break iterators. The entities themselves sit behind unique_ptr and do not move.
    for (std::size_t i = 0; i < count; ++i)
        projectiles[i]->Update(dt);
    // Covers the shots fired during the walk, which must be placed before the refresh below
    // reorders the records and the new ones are no longer at the back.
    PlaceNewColliders();
    RefreshColliderInfos(colliders, cellKeys);
    // Both passes use the records and cell keys as the refresh has just left them, so it has to
    // come first.
    CollideProjectiles(colliders, cellKeys, cellRuns, dt);
    DoShipCollision(colliders, cellKeys, shipScratch);
    FreeDestroyed();
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ProjectileManager::PlaceNewColliders()
{
    PlaceColliderInfos(colliders, placedColliders);
    placedColliders = colliders.size();
}

void ProjectileManager::FreeDestroyed()
{
    // Records go before their entities, since this test reads isDestroyed through the record's
    // pointer.
    std::erase_if(colliders, [](const ProjectileColliderInfo& record) { return record.entity->isDestroyed; });
    std::erase_if(projectiles, [](const std::unique_ptr<Entity>& projectile) { return projectile->isDestroyed; });
    // Every record left was placed earlier in this update, so the count moves back to the
    // shortened list's end.
    placedColliders = colliders.size();
}

void ProjectileManager::Draw()
{
    // Read before the visibility test, otherwise hidden shots could never be switched back on.
    if (const InputFrame& input = InputSystem::Get().Frame();
        !input.devWindowFocused && input.Pressed(Action::ToggleShots))
        visible = !visible;
    if (!visible || buffer == nullptr)
        return;
    DrawSprites();
    if (showColliders)
        DrawColliders();
}

void ProjectileManager::DrawSprites()
{
    // With bindless textures the records are final; without, each waits for its unit.
    instances.clear();
    batch.clear();
    for (const auto& projectile : projectiles)
    {
        const Sprite* sprite = projectile->GetComponent<Sprite>();
        const Transform* transform = projectile->GetComponent<Transform>();
        if (sprite == nullptr || transform == nullptr)
            continue;
        ProjectileInstance instance{transform->position, transform->size.x, transform->rotation, sprite->frameIndex};
        if (!bindlessSupported)
        {
            batch.emplace_back(sprite->texture, instance);
            continue;
        }
        WriteBindlessHandle(sprite->texture, instance.textureHandle);
        instances.push_back(instance);
    }
    // Reset ahead of the early return, so an empty pool reports zero calls and not the last
    // frame's number.
    lastDrawCalls = 0;
    if (instances.empty() && batch.empty())
        return;
    glUseProgram(shaders.projectile);
    if (bindlessSupported)
        DrawInstances();
    else
        DrawThroughTextureUnits();
    glUseProgram(0);
}

void ProjectileManager::DrawThroughTextureUnits()
{
    // Each distinct image takes a unit on first sight. Only a pool showing more than sixteen
    // images needs a second call, for the shots whose images found no unit free.
    pending.clear();
    for (std::uint32_t i = 0; i < batch.size(); ++i)
        pending.push_back(i);
    // Each round starts with no units taken, so its first shot always finds one and the list
    // shrinks. With 16 units and 20 images, the first call draws the shots of 16 images and the
    // second those of the other 4.
    while (!pending.empty())
    {
        instances.clear();
        deferred.clear();
        std::uint32_t units = 0;
        for (const std::uint32_t index : pending)
        {
            const Texture* texture = batch[index].first;
            std::uint32_t unit = NoTextureUnit;
            if (texture != nullptr)
            {
                // The search gives the image's unit, or units itself when it is new. Images A, B,
                // A get units 0, 1, 0.
                unit = static_cast<std::uint32_t>(std::find(boundImages, boundImages + units, texture) - boundImages);
                if (unit == units)
                {
                    if (units == InstanceTextureUnits)
                    {
                        deferred.push_back(index);
                        continue;
                    }
                    boundImages[units++] = texture;
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, BoundName(*texture));
                }
            }
            ProjectileInstance instance = batch[index].second;
            // Without bindless textures the first handle word carries the unit number; a shot with
            // no texture carries NoTextureUnit and takes up no unit.
            instance.textureHandle[0] = unit;
            instances.push_back(instance);
        }
        DrawInstances();
        pending.swap(deferred);
    }
    // The test compares before it decrements, so the unsigned counter runs from the last unit down
    // to 0 without wrapping. Ending at 0 leaves GL_TEXTURE0 active.
    for (std::uint32_t unit = InstanceTextureUnits; unit-- > 0;)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

void ProjectileManager::DrawColliders() const
{
    const Texture* marker = GetTexture("Assets/Debug/Center.png", 1, 1, true);
    for (const ProjectileColliderInfo& record : colliders)
    {
        const Transform* transform = record.entity->GetComponent<Transform>();
        if (transform == nullptr)
            continue;
        // Scales the radius by the width alone; the collider's offset is added unscaled and
        // unrotated.
        const float size = transform->size.x * record.collider->radius;
        DrawMesh(shaders.texture, transform->position + record.collider->offsetPosition, {size, size}, 0.0f,
                 GetSpriteQuad(), marker, 0, 1, 1);
    }
}

void ProjectileManager::DrawInstances()
{
    buffer->Upload(instances.data(), instances.size());
    buffer->Draw();
    ++lastDrawCalls;
}

void ProjectileManager::Exit()
{
    for (auto& projectile : projectiles)
        projectile->Exit();
}
