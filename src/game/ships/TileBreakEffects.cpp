/*
 * Turns hits on tiles and their loss into sounds, particles and camera shake. Bursts go through
 * Emit, which sets up a ParticleEmitter and spawns from it, while Chunks and ThrowScorchSparks
 * fill one ParticleInstance as a template and add varied copies to the ParticleManager. The sounds
 * are gated by cooldowns kept in the Ship, which are tested and set here but not counted down.
 * RefreshOutline compares the outline stored in the ship with a newly computed one, so it has to
 * run after the tiles are gone.
 */
#include "game/ships/TileBreakEffects.h"

#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "engine/Random.h"
#include "game/ships/BuildingType.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/HullRenderer.h"
#include "game/ships/OutlineFrameTable.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "graphics/CameraManager.h"
#include "graphics/ParticleInstance.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "particles/ParticleManager.h"
#include "physics/Rotation.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr float SoundHoldOff = 0.25f;
constexpr float TileHitHoldOff = 0.1f;
constexpr float SoundReach = 3000.0f; // silent beyond this distance from the camera
constexpr float ShakeStrength = 3.0f;
constexpr float ShakeSeconds = 0.15f;
constexpr float ChunkMaxSpin = 1.309f;
constexpr int ScorchSparks = 25;
constexpr float SparkMinSpeed = 50.0f;
constexpr float SparkMaxSpeed = 150.0f;

// The recipe for one call of Emit, which derives the spread of speeds and sizes from the single
// speed and size given here.
struct Burst
{
    const char* texture;
    int count;
    float speed;
    float size;
    float lifeTime;
    Color begin;
    Color end;
};

// The second colour of each pair has alpha 0, so particles fade out over their life instead of
// vanishing at its end.
const Color SparkYellow{1.0f, 0.92f, 0.35f, 1.0f};
const Color SparkOrange{1.0f, 0.45f, 0.1f, 0.0f};
const Color ScorchBegin{1.0f, 0.7f, 0.3f, 1.0f};
const Color ScorchEnd{0.6f, 0.15f, 0.05f, 0.0f};
const Color SmokeBegin{0.55f, 0.55f, 0.58f, 0.8f};
const Color SmokeEnd{0.25f, 0.25f, 0.28f, 0.0f};

// Effects land at whole world units.
Vec2f EffectPosition(const Entity& ship, Vec2i cell)
{
    const Vec2f at = TileToWorld(ship, cell);
    // trunc drops the fraction towards zero: 12.7 becomes 12 and -12.7 becomes -12.
    return {std::trunc(at.x), std::trunc(at.y)};
}

// A ship without PhysicsAdvanced counts as standing still, so its chunks get only their own random
// speed.
Vec2f ShipVelocity(const Entity& ship)
{
    const PhysicsAdvanced* physics = ship.GetComponent<PhysicsAdvanced>();
    return physics != nullptr ? physics->velocity : Vec2f{};
}

// Particles flying out in every direction at about the given speed.
void Emit(const Burst& burst, Vec2f at, float zIndex, bool randomRotation)
{
    ParticleEmitter emitter;
    emitter.texture = GetTexture(burst.texture, 1, 1, false);
    emitter.velocity = {0.0f, burst.speed};
    // The spreads scale with the recipe: speed 1200 and size 30 give a speed range of 360, a size
    // variation of 15 and an end size of 9.
    emitter.velocityRangeBox = {0.0f, burst.speed * 0.3f};
    emitter.angularVariation = Pi;
    emitter.sizeBegin = burst.size;
    emitter.sizeEnd = burst.size * 0.3f;
    emitter.beginSizeVariation = burst.size * 0.5f;
    emitter.lifeTime = burst.lifeTime;
    emitter.colorBegin = burst.begin;
    emitter.colorEnd = burst.end;
    emitter.doesRandomRotation = randomRotation;
    emitter.rotationSpeedVariation = 2.0f;
    emitter.zIndex = zIndex;
    emitter.affectedByParentRotation = false;
    for (int i = 0; i < burst.count; ++i)
        emitter.SpawnParticle(at, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
}

// A shot may carry either physics component; Physics is tried first, and a shot with neither
// yields a zero velocity.
Vec2f ShotVelocity(const Entity& shot)
{
    if (const Physics* physics = shot.GetComponent<Physics>())
        return physics->velocity;
    if (const PhysicsAdvanced* physics = shot.GetComponent<PhysicsAdvanced>())
        return physics->velocity;
    return {};
}

void Shake()
{
    StartShake(ShakeStrength, ShakeSeconds);
}

// Splits a sheet frame into n × n pieces flying apart from the cell's centre.
void Chunks(const Entity& ship, Vec2i cell, std::int32_t frame, float zIndex)
{
    const Ship* hull = ship.GetComponent<Ship>();
    const Transform* transform = ship.GetComponent<Transform>();
    // explodeChunks is a divisor for the piece size and the texture window below, so zero or less
    // must stop here.
    if (hull == nullptr || transform == nullptr || explodeChunks <= 0)
        return;
    // The grid of the loaded sheet is preferred; the Ship constants stand in when there is no
    // texture, so the divisions below still have a column and row count.
    const Texture* sheet = hull->spriteSheet.texture;
    const int cols = sheet != nullptr ? sheet->cols : Ship::SpriteSheetColumns;
    const int rows = sheet != nullptr ? sheet->rows : Ship::SpriteSheetRows;
    const int n = explodeChunks;
    const float piece = transform->size.x / static_cast<float>(n);
    const float half = static_cast<float>(n) / 2.0f;
    const Vec2f centre = TileToWorld(ship, cell);
    const Vec2f velocity = ShipVelocity(ship);
    const float c = std::cos(transform->rotation);
    const float s = std::sin(transform->rotation);
    const float cellU = 1.0f / static_cast<float>(cols);
    const float cellV = 1.0f / static_cast<float>(rows);

    ParticleInstance chunk;
    // Each piece is 2.5% larger than its grid step, so neighbours overlap slightly at the start: a
    // step of 10 gives a size of 10.25.
    chunk.sizeBegin = chunk.sizeEnd = piece * 1.025f;
    chunk.lifeTime = explodeLifetime;
    chunk.colorBegin = {1.0f, 1.0f, 1.0f, 1.0f};
    chunk.colorEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    chunk.rotation = transform->rotation;
    ParticleManager& particles = ParticleManager::Get();
    // All pieces share the sheet, so its image is written into the template once; the loop then
    // replaces only placement, motion, spawn time and texture window.
    particles.WriteImage(sheet, chunk);
    // Each layer repeats the whole grid with new random motion, so 2 layers of a 4 × 4 grid add 32
    // particles.
    for (int layer = 0; layer < explodeLayers; ++layer)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
            {
                // With a tile size of 40 and n = 4 a piece is 10 and half is 2, so j = 0, k = 0
                // starts at (-20, 20). A rising k lowers y here and raises the texture row below,
                // which keeps the image the right way up.
                const Vec2f offset{(static_cast<float>(j) - half) * piece, (half - static_cast<float>(k)) * piece};
                // The offset is turned with the ship, +y towards +x: at a rotation of Pi / 2, (0,
                // 1) becomes (1, 0).
                chunk.position = centre + Vec2f(offset.x * c + offset.y * s, -offset.x * s + offset.y * c);
                const float heading = RandomFloat(0.0f, 2.0f * Pi);
                const float speed = RandomFloat(0.0f, explodeMaxVelocity);
                // The ship's velocity is added to the random one, so the debris travels on with
                // the hull while it spreads.
                chunk.velocity = velocity + Vec2f(std::sin(heading), std::cos(heading)) * speed;
                chunk.rotationSpeed = RandomFloat(-ChunkMaxSpin, ChunkMaxSpin);
                chunk.spawnTime = particleTime;
                // The extra values hold the piece's window in the sheet: left, top, width, height.
                // Frame 9 of a sheet with 8 columns is column 1, row 1; with n = 4, j = 2 gives a
                // left edge of (1 + 0.5) / 8 = 0.1875 and a width of 1 / 32.
                chunk.extra[0] = (static_cast<float>(frame % cols) + static_cast<float>(j) / n) * cellU;
                chunk.extra[1] = (static_cast<float>(frame / cols) + static_cast<float>(k) / n) * cellV;
                chunk.extra[2] = cellU / static_cast<float>(n);
                chunk.extra[3] = cellV / static_cast<float>(n);
                particles.Add(zIndex, chunk);
            }
}
}

void PlayTileBreakSound(Entity& shipEntity, Ship& ship, Vec2i cell, BuildingType type)
{
    // Bound by reference, so the assignment at the end restarts the ship's own counter. Generators
    // have a separate one, so a common tile breaking just before does not silence them.
    float& cooldown = type == BuildingType::GeneratorTile ? ship.generatorBreakCooldown : ship.tileBreakCooldown;
    if (cooldown > 0.0f)
        return;
    Sound& sound = type == BuildingType::GeneratorTile ? ship.generatorDestroyedSound : ship.tileDestroyedSound;
    sound.Play();
    sound.UpdateSpatial(TileToWorld(shipEntity, cell), SoundReach);
    cooldown = SoundHoldOff;
}

void PlayTileBreakEffects(Entity& shipEntity, Vec2i cell, BuildingType type)
{
    const Vec2f at = EffectPosition(shipEntity, cell);
    // Two levels above the ship, the same as the tile's chunks and one above the outline chunks of
    // RefreshOutline.
    const float z = shipEntity.zLevel + 2.0f;
    const bool enemy = shipEntity.GetComponent<PlayerShipController>() == nullptr;
    // Tile kinds not listed get no burst of their own. The cases break rather than return, so an
    // enemy tile of any kind still reaches the money sign below.
    switch (type)
    {
    case BuildingType::GeneratorTile:
        Emit({"Assets/Graphics/Particle/spark_01.png", 10, 1200.0f, 30.0f, 0.35f, SparkYellow, SparkOrange}, at, z,
             false);
        Emit({"Assets/Graphics/Particle/spark_02.png", 10, 900.0f, 26.0f, 0.4f, SparkYellow, SparkOrange}, at, z,
             false);
        Emit({"Assets/Graphics/Particle/spark_03.png", 10, 700.0f, 22.0f, 0.45f, SparkYellow, SparkOrange}, at, z,
             false);
        Shake();
        break;
    case BuildingType::AttachmentPort:
        Emit({"Assets/Graphics/Particle/scorch_01.png", 8, 2000.0f, 40.0f, 0.25f, ScorchBegin, ScorchEnd}, at, z,
             false);
        Emit({"Assets/Graphics/Particle/scorch_02.png", 8, 2500.0f, 36.0f, 0.2f, ScorchBegin, ScorchEnd}, at, z, false);
        Emit({"Assets/Graphics/Particle/scorch_03.png", 8, 1700.0f, 44.0f, 0.3f, ScorchBegin, ScorchEnd}, at, z, false);
        Emit({"Assets/Graphics/Particle/smoke_04.png", 1, 40.0f, 90.0f, 1.2f, SmokeBegin, SmokeEnd}, at, z, true);
        Shake();
        break;
    case BuildingType::ShieldingTile:
        // Only a roll of 5 gives smoke, so most shielding tiles break without it.
        if (RandomInt(0, 5) == 5)
            Emit({"Assets/Graphics/Particle/smoke_04.png", 1, 40.0f, 80.0f, 1.0f, SmokeBegin, SmokeEnd}, at, z, true);
        break;
    case BuildingType::ControlRoom:
        // A single large particle with no speed stays where the tile was and fades, which makes it
        // a flash. The player's own control room gets none.
        if (enemy)
            Emit({"Assets/Graphics/Particle/circle_02.png",
                  1,
                  0.0f,
                  400.0f,
                  0.5f,
                  {1.0f, 0.95f, 0.8f, 1.0f},
                  {1.0f, 0.6f, 0.2f, 0.0f}},
                 at, z, false);
        break;
    default: break;
    }
    if (!enemy)
        return;
    ParticleEmitter sign;
    sign.texture = GetTexture("Assets/Prop/Scenes/Transport/moneySign.png", 1, 1, false);
    sign.velocity = {0.0f, 60.0f};
    sign.sizeBegin = sign.sizeEnd = 60.0f;
    sign.lifeTime = 1.2f;
    sign.colorBegin = {1.0f, 1.0f, 1.0f, 1.0f};
    sign.colorEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    sign.zIndex = z;
    sign.affectedByParentRotation = false;
    // The sign starts 50 units above the tile; 60 units a second for 1.2 seconds lifts it about 72
    // more.
    sign.SpawnParticle(at + Vec2f(0.0f, 50.0f), {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
}

void BurstTileIntoChunks(Entity& shipEntity, Vec2i cell, BuildingType type)
{
    // The frame is the body image for this tile kind, worked out from the type alone, so the tile
    // need not be in the ship any more.
    Chunks(shipEntity, cell, BodyFrameBase + BuildingSpriteColumn(type), shipEntity.zLevel + 2.0f);
}

void RefreshOutline(Entity& shipEntity, Ship& ship)
{
    // Edge tiles come first, so the outline is computed for a ship whose edge data fits the tiles
    // that are left.
    ship.RecomputeEdgeTiles();
    // This is the ship's own scratch map; after the swap at the end it holds the previous outline
    // until the next call.
    OutlineMap& now = ship.outlineScratch;
    ComputeOutline(ship, now);
    // A piece survives only with the same cell and the same frame. Where the outline changed shape
    // at a cell, the old frame bursts although the cell still has an outline.
    for (const auto& [cell, frame] : ship.outlineTiles)
        if (!now.Contains(cell, frame))
            Chunks(shipEntity, cell, frame, shipEntity.zLevel + 1.0f);
    // The outline is now the hull's as it stands, so a second break in the same frame
    // bursts only the pieces that it changes.
    ship.outlineTiles.swap(now);
}

void ThrowScorchSparks(const Entity& shotEntity, float zIndex)
{
    const Transform* transform = shotEntity.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const Vec2f velocity = ShotVelocity(shotEntity);
    // The velocity is negated to get the direction the shot came from, which is the middle of the
    // fan.
    const float back = RotationFacing({-velocity.x, -velocity.y});
    const Texture* texture = GetTexture("Assets/Graphics/Particle/scorch_01.png", 1, 1, false);

    ParticleInstance spark;
    spark.position = transform->position;
    spark.colorBegin = {1.0f, 0.78f, 0.4f, 1.0f};
    spark.colorEnd = {0.75f, 0.2f, 0.05f, 0.0f};
    spark.spawnTime = particleTime;
    // The image, position, colours and spawn time are shared by all sparks and set once; the loop
    // changes only motion and size.
    ParticleManager::Get().WriteImage(texture, spark);
    for (int i = 0; i < ScorchSparks; ++i)
    {
        // Up to a quarter turn to either side of the way back, so no spark flies on in the shot's
        // direction.
        const float heading = back + RandomFloat(-Pi * 0.5f, Pi * 0.5f);
        const float speed = RandomFloat(SparkMinSpeed, SparkMaxSpeed);
        spark.velocity = Facing(heading) * speed;
        spark.rotation = heading;
        spark.sizeBegin = RandomFloat(6.0f, 12.0f);
        spark.sizeEnd = spark.sizeBegin * 0.25f;
        spark.lifeTime = RandomFloat(0.2f, 0.45f);
        ParticleManager::Get().Add(zIndex, spark);
    }
}

void PlayTileHitSound(Entity& shipEntity, Ship& ship, Vec2i cell)
{
    // Hits have their own cooldown, so a hit sound neither delays nor is delayed by the break
    // sounds.
    if (ship.tileHitCooldown > 0.0f)
        return;
    ship.tileHitSound.Play();
    ship.tileHitSound.UpdateSpatial(TileToWorld(shipEntity, cell), SoundReach);
    ship.tileHitCooldown = TileHitHoldOff;
}
