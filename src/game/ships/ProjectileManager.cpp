#include "game/ships/ProjectileManager.h"

#include "graphics/GL.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/WindowState.h"

#include <algorithm>

ProjectileManager& ProjectileManager::Get()
{
    static ProjectileManager instance;
    return instance;
}

void ProjectileManager::Init()
{
    if (buffer == nullptr)
        buffer = std::make_unique<InstanceBuffer>(*GetSpriteQuad(), sizeof(ProjectileInstance),
                                                  DescribeProjectileInstanceAttributes);
}

Entity* ProjectileManager::AddProjectile(std::unique_ptr<Entity> projectile)
{
    projectiles.push_back(std::move(projectile));
    return projectiles.back().get();
}

void ProjectileManager::DestroyAll()
{
    for (auto& projectile : projectiles)
        projectile->isDestroyed = true;
}

void ProjectileManager::Update(float dt)
{
    // Shots fired during this walk join the pool at its end and wait for the next frame.
    const std::size_t count = projectiles.size();
    for (std::size_t i = 0; i < count; ++i)
        projectiles[i]->Update(dt);
    std::erase_if(projectiles, [](const std::unique_ptr<Entity>& projectile) { return projectile->isDestroyed; });
}

void ProjectileManager::Draw()
{
    if (!visible || buffer == nullptr)
        return;
    batch.clear();
    for (const auto& projectile : projectiles)
    {
        const Sprite* sprite = projectile->GetComponent<Sprite>();
        const Transform* transform = projectile->GetComponent<Transform>();
        if (sprite == nullptr || transform == nullptr)
            continue;
        ProjectileInstance instance{transform->position, transform->size.x, transform->rotation, sprite->frameIndex};
        if (sprite->texture != nullptr)
        {
            instance.textureHandle[0] = static_cast<std::uint32_t>(sprite->texture->bindlessHandle);
            instance.textureHandle[1] = static_cast<std::uint32_t>(sprite->texture->bindlessHandle >> 32);
        }
        batch.emplace_back(sprite->texture, instance);
    }
    if (batch.empty())
        return;
    if (!bindlessSupported)
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    glUseProgram(shaders.projectile);
    std::size_t start = 0;
    while (start < batch.size())
    {
        // With bindless textures every instance names its own image, so one call draws all.
        std::size_t end = start + 1;
        while (end < batch.size() && (bindlessSupported || batch[end].first == batch[start].first))
            ++end;
        instances.clear();
        for (std::size_t i = start; i < end; ++i)
            instances.push_back(batch[i].second);
        DrawBatch(batch[start].first, instances.data(), instances.size());
        start = end;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

void ProjectileManager::DrawBatch(const Texture* texture, const ProjectileInstance* records, std::size_t count)
{
    if (!bindlessSupported)
        glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->glTexture : 0);
    buffer->Upload(records, count);
    buffer->Draw();
}

void ProjectileManager::Exit()
{
    for (auto& projectile : projectiles)
        projectile->Exit();
}
