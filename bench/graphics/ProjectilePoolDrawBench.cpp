#include "ecs/Entity.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "graphics/GL.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
// Every image a shot, asteroid or mine of the shipped game is drawn with.
const char* const ShotImages[] = {
    "Assets/Projectile/bulletBasic.png", "Assets/Projectile/bulletMachineGun.png", "Assets/Projectile/boltBeam.png",
    "Assets/Projectile/bulletBurst.png", "Assets/Projectile/pelletSpread.png",     "Assets/Projectile/disk.png",
    "Assets/Projectile/bulletEnemy.png", "Assets/Projectile/bulletEnemyRapid.png", "Assets/Projectile/pelletEnemy.png",
    "Assets/Projectile/shellEnemy.png",  "Assets/Projectile/missileEnemy.png",     "Assets/Projectile/asteroid_1.png",
    "Assets/Projectile/mine_0.png",
};

// The pool's draw of a busy fight: every shot's record written, uploaded and drawn. With
// bindless textures that is one call; without, the images share sixteen texture units, so
// it is still one.
void ProjectilePoolDraw(benchmark::State& state)
{
    SetUpTestEnvironment();
    BuildShaderPrograms(bindlessSupported);
    ProjectileManager& pool = ProjectileManager::Get();
    pool.Init();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        auto shot = std::make_unique<Entity>();
        Transform transform;
        transform.position = {static_cast<float>(i % 100) * 20.0f, static_cast<float>(i / 100) * 20.0f};
        transform.size = {12.0f, 12.0f};
        shot->AddComponent(transform);
        Sprite sprite;
        sprite.texture = GetTexture(ShotImages[i % std::size(ShotImages)], 1, 1, true);
        shot->AddComponent(sprite);
        pool.AddProjectile(std::move(shot));
    }
    for (auto _ : state)
    {
        pool.Draw();
        glFinish();
    }
    state.counters["drawCalls"] = pool.lastDrawCalls;
    pool.DestroyAll();
    pool.Update(0.0f);
}
BENCHMARK(ProjectilePoolDraw)->Arg(5000)->Unit(benchmark::kMicrosecond);
}
