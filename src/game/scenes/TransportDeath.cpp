#include "game/scenes/TransportDeath.h"

#include "audio/MusicSystem.h"
#include "audio/Sound.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/Angles.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/TileDestruction.h"
#include "graphics/CameraManager.h"
#include "graphics/PostProcessor.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "particles/ParticleEmitter.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
constexpr float DeathSeconds = 3.0f;
constexpr float FlashSeconds = 1.5f;
constexpr float ZoomOutRate = 20.0f;

// One particle flying off from a point at a speed, in a random direction.
void EmitOne(const char* texture, Vec2f at, float speed, float size, float lifeTime, const Color& begin,
             const Color& end, float rotationDegrees)
{
    ParticleEmitter emitter;
    emitter.texture = GetTexture(texture, 1, 1, false);
    emitter.velocity = {0.0f, speed};
    emitter.angleDeg = RandomFloat(0.0f, 2.0f * Pi);
    emitter.sizeBegin = size;
    emitter.sizeEnd = size * 0.4f;
    emitter.lifeTime = lifeTime;
    emitter.colorBegin = begin;
    emitter.colorEnd = end;
    emitter.rotationSpeed = rotationDegrees * Pi / 180.0f;
    emitter.rotationSpeedVariation = 1.5f;
    emitter.zIndex = 5.0f;
    emitter.affectedByParentRotation = false;
    emitter.SpawnParticle(at, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
}

// A random tile of the wreck blows up: a flash, three scorches, and the tile goes.
void DeathExplosion(TransportRun& run, Entity& player, Ship& ship)
{
    auto tile = ship.buildings.begin();
    std::advance(tile, RandomInt(0, static_cast<int>(ship.buildings.size()) - 1));
    const Vec2i cell = tile->first;
    const Vec2f at = TileToWorld(player, cell);
    EmitOne("Assets/Graphics/Particle/circle_02.png", at, RandomFloat(300.0f, 1000.0f), 400.0f, 0.4f,
            {1.0f, 0.95f, 0.8f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f}, 0.0f);
    const std::array<std::pair<const char*, float>, 3> scorches = {
        std::pair{"Assets/Graphics/Particle/scorch_01.png", 400.0f},
        std::pair{"Assets/Graphics/Particle/scorch_02.png", 500.0f},
        std::pair{"Assets/Graphics/Particle/scorch_03.png", 340.0f}};
    for (const auto& [texture, speed] : scorches)
        EmitOne(texture, at, speed, 160.0f, 0.8f, {1.0f, 0.7f, 0.3f, 1.0f}, {0.5f, 0.1f, 0.05f, 0.0f},
                RandomFloat(0.0f, 360.0f));
    DestroyTile(player, cell, false);
    run.deathExplosionTimer = RandomFloat(0.05f, 0.25f);
}

// The first three seconds: the music winds down, the world slows to a stop while the camera
// closes in and shakes harder, and tiles blow up one after another while the ship lasts.
void SlowDown(TransportRun& run, Entity& player, Ship& ship, float dt)
{
    if (!run.musicWoundDown)
    {
        WindDownMusic();
        run.musicWoundDown = true;
    }
    ship.thrusterSound.Stop();
    run.deathSlowdown -= dt / DeathSeconds;
    run.deathExplosionTimer -= dt / DeathSeconds;
    const float s = std::max(run.deathSlowdown, 0.0f);
    if (currentCamera != nullptr)
        currentCamera->currentZoom = s * run.savedZoom + (1.0f - s);
    if (PhysicsAdvanced* physics = player.GetComponent<PhysicsAdvanced>())
    {
        physics->velocity = run.savedVelocity * s;
        physics->rotationalVelocity = s * run.savedRotationalVelocity;
    }
    run.deathShakeIntensity += dt * 5.0f;
    StartShake(run.deathShakeIntensity, 0.1f);
    ship.immortal = true;
    if (run.deathExplosionTimer < 0.0f && ship.buildings.size() > 3)
        DeathExplosion(run, player, ship);
}

// The lose text's beat: it swells and settles twice, then jumps aside and back, and the
// cycle starts over from its second swell. Each beat moves the clock past its window.
struct LoseTextBeat
{
    float from, to; // the clock's window, seconds
    float grow;     // the size from the text's own; 0 keeps it
    Vec2f move;     // added to its place
};
constexpr LoseTextBeat LoseTextBeats[] = {
    {1.0f, 2.0f, 1.3f, {}},
    {2.05f, 3.05f, 1.0f, {}},
    {3.5f, 4.5f, 1.1f, {}},
    {4.6f, 5.6f, 1.0f, {}},
    {6.0f, 7.0f, 0.0f, {50.0f, -50.0f}},
};
constexpr float LoseTextLastBeat = 7.05f; // after it the text steps back and the clock restarts
constexpr float LoseTextRestart = 0.7f;

void BeatLoseText(TransportRun& run, float dt)
{
    UiImage* lose = FindNamed<UiImage>("loseTextImg");
    if (lose == nullptr)
        return;
    const Vec2f base{LoseTextWidths[static_cast<std::size_t>(run.deathTextVariant - 1)] * windowScale * 0.5f,
                     LoseTextHeight * windowScale * 0.5f};
    if (epilepsyMode)
    {
        lose->size = base;
        lose->pos = {};
        return;
    }
    float& t = run.loseTextPulse;
    t += dt;
    for (const LoseTextBeat& beat : LoseTextBeats)
        if (t > beat.from && t < beat.to)
        {
            if (beat.grow > 0.0f)
                lose->size = base * beat.grow;
            lose->pos = lose->pos + beat.move;
            t += 1.0f;
            return;
        }
    if (t > LoseTextLastBeat)
    {
        lose->pos = lose->pos + Vec2f{-50.0f, 50.0f};
        t = LoseTextRestart;
    }
}

// After the slowdown: the rest of the wreck goes at once, the white flash fades, the camera
// pulls back out and the lose text shows with its beat.
void Wreck(TransportRun& run, Entity& player, Ship& ship, Sound& deathSound, float dt)
{
    if (!run.deathFinished)
        Trace("The wreck is gone: game over");
    run.deathFinished = true;
    ship.immortal = false;
    Transform* transform = player.GetComponent<Transform>();
    const Vec2f at = transform != nullptr ? transform->position : Vec2f{};
    if (!epilepsyMode)
    {
        run.flashAlpha = std::max(run.flashAlpha - dt / FlashSeconds, 0.0f);
        if (UiImage* flash = FindNamed<UiImage>("DeathFlash"))
        {
            flash->alpha = run.flashAlpha;
            flash->hidden = run.flashAlpha <= 0.0f;
        }
        if (run.flashParticlesLeft > 0)
        {
            --run.flashParticlesLeft;
            EmitOne("Assets/Graphics/Particle/circle_02.png", at, 0.0f, 4000.0f, 1.5f, {1.0f, 1.0f, 1.0f, 1.0f},
                    {1.0f, 0.9f, 0.7f, 0.0f}, 0.0f);
        }
    }
    if (PhysicsAdvanced* physics = player.GetComponent<PhysicsAdvanced>())
    {
        physics->velocity = {};
        physics->rotationalVelocity = 0.0f;
    }
    if (transform != nullptr)
        transform->rotation = run.savedRotation;
    while (!ship.buildings.empty())
    {
        const Vec2i cell = ship.buildings.begin()->first;
        DestroyTile(player, cell, false);
        ship.buildings.erase(cell); // a tile the rules keep would hold the wreck for ever
    }
    if (currentCamera != nullptr)
    {
        if (currentCamera->currentZoom < currentCamera->zoomMax)
            currentCamera->currentZoom += dt * ZoomOutRate;
        else
            currentCamera->currentZoom = currentCamera->zoomMax;
    }
    if (UiImage* lose = FindNamed<UiImage>("loseTextImg"))
        lose->hidden = false;
    BeatLoseText(run, dt);
    if (!run.deathShakeStarted)
    {
        run.deathShakeStarted = true;
        StartShake(2.0f, 300.0f);
    }
    deathSound.PlayOnce();
}
}

void RunDeathSequence(TransportRun& run, Entity& player, Sound& deathSound, float dt)
{
    Ship* ship = player.GetComponent<Ship>();
    if (ship == nullptr)
        return;
    PostProcessor::Get().ResetEffects();
    if (currentCamera != nullptr)
        currentCamera->playerCanZoom = false;
    if (!run.playerDead)
        Trace("The player's ship is lost");
    run.playerDead = true;
    if (run.deathSlowdown > 0.0f)
        SlowDown(run, player, *ship, dt);
    else
        Wreck(run, player, *ship, deathSound, dt);
}
