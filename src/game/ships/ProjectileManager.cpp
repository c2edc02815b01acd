/*
 * Owns the projectiles in flight, moves and collides them each frame, and draws them in batches.
 * The entities sit in one list and their collider records, which point back to them, in another;
 * AddProjectile extends both and FreeDestroyed shrinks both at the end of Update. Init must come
 * before drawing, since Draw does nothing until the buffer exists. Sprites use bindless texture
 * handles where supported and numbered texture units otherwise.
 */
#include "game/ships/ProjectileManager.h"

#include "game/ships/ShowColliders.h"
#include "graphics/DrawMesh.h"
#include "graphics/GL.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/WindowState.h"
#include "physics/CircleCollider.h"
#include "physics/ProjectileContacts.h"
#include "physics/ProjectileShipHits.h"
#include "ui/CheatSystem.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>

ProjectileManager& ProjectileManager::Get()
{
    static ProjectileManager instance;
    return instance;
}

void ProjectileManager::Init()
{
    // The guard lets Init run again without replacing the buffer.
    if (buffer == nullptr)
        buffer = std::make_unique<InstanceBuffer>(*GetSpriteQuad(), sizeof(ProjectileInstance),
                                                  DescribeProjectileInstanceAttributes);
    if (!bindlessSupported && shaders.projectile != 0)
    {
        GLint units[ProjectileTextureUnits];
        for (std::uint32_t unit = 0; unit < ProjectileTextureUnits; ++unit)
            units[unit] = static_cast<GLint>(unit);
        // Points sampler i at unit i; left unset, every sampler would read unit 0. The program
        // must be in use for glUniform1iv, and it then keeps the values.
        glUseProgram(shaders.projectile);
        glUniform1iv(FindUniform(shaders.projectile, "images"), ProjectileTextureUnits, units);
        glUseProgram(0);
    }
}

Entity* ProjectileManager::AddProjectile(std::unique_ptr<Entity> projectile)
{
    // Pooled first, because the move empties the argument. The returned pointer survives growth of
    // the vector, which moves only the unique_ptrs, and ends when FreeDestroyed removes the shot.
    projectiles.push_back(std::move(projectile));
    AddColliderInfos(*projectiles.back(), colliders);
    return projectiles.back().get();
}

void ProjectileManager::DestroyAll()
{
    // Only flags the shots; the next Update frees them at its end.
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
    // Goes by index because a shot fired during the walk can make the vector reallocate, which
    // would break iterators.
    for (std::size_t i = 0; i < count; ++i)
        projectiles[i]->Update(dt);
    PlaceNewColliders();
    // The shots have just moved, so their records are refreshed before the two collision passes.
    // Freeing comes last, so neither pass meets a record whose entity is gone.
    RefreshColliderInfos(colliders, cellKeys);
    CollideProjectiles(colliders, cellKeys, dt);
    DoShipCollision(colliders, shipScratch);
    FreeDestroyed();
    lastUpdateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ProjectileManager::PlaceNewColliders()
{
    // placedColliders is the index of the first record not yet placed: with 10 placed and 3 added,
    // the call receives 10 and the mark moves to 13.
    PlaceColliderInfos(colliders, placedColliders);
    placedColliders = colliders.size();
}

void ProjectileManager::FreeDestroyed()
{
    // The records go first, because their test reads through entity pointers that the next line
    // leaves dangling.
    std::erase_if(colliders, [](const ProjectileColliderInfo& record) { return record.entity->isDestroyed; });
    std::erase_if(projectiles, [](const std::unique_ptr<Entity>& projectile) { return projectile->isDestroyed; });
    placedColliders = colliders.size();
}

void ProjectileManager::Draw()
{
    // K toggles the drawing once per press, without key repeat. It is handled before the
    // visibility check, or a hidden pool could not be shown again.
    if (ImGui::GetCurrentContext() != nullptr && !CheatSystem::Get().WindowFocused() &&
        ImGui::IsKeyPressed(ImGuiKey_K, false))
        visible = !visible;
    if (!visible || buffer == nullptr)
        return;
    DrawSprites();
    if (showColliders)
        DrawColliders();
}

void ProjectileManager::DrawSprites()
{
    batch.clear();
    for (const auto& projectile : projectiles)
    {
        const Sprite* sprite = projectile->GetComponent<Sprite>();
        const Transform* transform = projectile->GetComponent<Transform>();
        if (sprite == nullptr || transform == nullptr)
            continue;
        ProjectileInstance instance{transform->position, transform->size.x, transform->rotation, sprite->frameIndex};
        if (sprite->texture != nullptr && bindlessSupported)
        {
            // Splits the 64-bit handle into its low and high 32 bits.
            instance.textureHandle[0] = static_cast<std::uint32_t>(sprite->texture->bindlessHandle);
            instance.textureHandle[1] = static_cast<std::uint32_t>(sprite->texture->bindlessHandle >> 32);
        }
        batch.emplace_back(sprite->texture, instance);
    }
    // Reset ahead of the early return, so a frame without sprites reports zero calls.
    lastDrawCalls = 0;
    if (batch.empty())
        return;
    glUseProgram(shaders.projectile);
    if (bindlessSupported)
    {
        instances.clear();
        for (const auto& entry : batch)
            instances.push_back(entry.second);
        DrawInstances();
    }
    else
        DrawThroughTextureUnits();
    glUseProgram(0);
}

void ProjectileManager::DrawThroughTextureUnits()
{
    // Grouped by image so each image takes one unit; only a pool showing more than sixteen
    // different images needs a second call.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    // Each round fills the units, draws, and resumes where it stopped: 20 images on 16 units take
    // two calls, with 16 images and then 4.
    while (next < batch.size())
    {
        instances.clear();
        std::uint32_t units = 0;
        for (; next < batch.size(); ++next)
        {
            const Texture* texture = batch[next].first;
            // The empty test also guards the very first entry, which has no predecessor to compare
            // with.
            const bool newImage = instances.empty() || texture != batch[next - 1].first;
            if (newImage && texture != nullptr)
            {
                // Leaves before next advances, so this entry opens the following round.
                if (units == ProjectileTextureUnits)
                    break;
                glActiveTexture(GL_TEXTURE0 + units);
                glBindTexture(GL_TEXTURE_2D, texture->glTexture);
                ++units;
            }
            ProjectileInstance instance = batch[next].second;
            // Here the first slot holds a unit number, not half a handle. The counter was already
            // raised, so the current image is on units - 1.
            instance.textureHandle[0] = texture != nullptr ? units - 1 : NoTextureUnit;
            instances.push_back(instance);
        }
        DrawInstances();
    }
    // Counts down so that unit 0 is the one left active; testing before the decrement stops the
    // unsigned counter after 0.
    for (std::uint32_t unit = ProjectileTextureUnits; unit-- > 0;)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

void ProjectileManager::DrawColliders() const
{
    for (const ProjectileColliderInfo& record : colliders)
    {
        const Transform* transform = record.entity->GetComponent<Transform>();
        if (transform == nullptr)
            continue;
        // The radius is relative to the shot's size: size 8 and radius 0.5 give a 4 by 4 marker.
        const float size = transform->size.x * record.collider->radius;
        DrawMesh(shaders.texture, transform->position + record.collider->offsetPosition, {size, size}, 0.0f,
                 GetSpriteQuad(), CircleCollider::debugMarker, 0, 1, 1);
    }
}

void ProjectileManager::DrawInstances()
{
    buffer->Upload(instances.data(), instances.size());
    buffer->Draw();
    // Both drawing paths end here, so this counts one call with bindless textures and one per
    // round without.
    ++lastDrawCalls;
}

void ProjectileManager::Exit()
{
    // The entities stay in the pool; only their own Exit runs.
    for (auto& projectile : projectiles)
        projectile->Exit();
}
