#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// Makes entities from a list of archetypes on a timer.
class Spawner : public ComponentBase<Spawner>
{
public:
    float spawnTimer = 0.0f;             // accumulated seconds
    std::int32_t spawnCount = -1;        // spawns left; a negative count never reaches 0, so it is unlimited
    float spawnRate = 1.0f;              // seconds between spawns
    bool spawnAtPosition = false;        // spawned entities take the spawner's transform
    bool destroyAfterSpawn = true;       // the spawner's entity goes when the count reaches 0
    std::vector<std::string> archetypes; // one is picked at random for each spawn
    bool rateCutReported = false;        // a rate too fast for a frame has been said once

    // The most spawns of one frame, however fast the rate.
    static constexpr int MaxSpawnsPerFrame = 256;

    // Spawns once for every whole interval that has passed, so a long frame makes up the
    // spawns it covered, until the count runs out.
    void Update(Entity& owner, float dt) override;
};

// {"spawnCount", "spawnRate", "spawnAtPosition", "destroyAfterSpawn", "archetypes"}.
void to_json(Json& j, const Spawner& spawner);
void from_json(const Json& j, Spawner& spawner);
