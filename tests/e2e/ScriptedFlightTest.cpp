// A flight on the virtual display with every hazard and every enemy behaviour around the
// player: the shipped archetypes and configuration, the real start-up and real frames, the
// ship flown by keys through the X server. Screenshots are kept for a person to look at.
#include "engine/GameFlow.h"
#include "game/RunState.h"
#include "game/content/EventSystem.h"
#include "game/content/EventsConfig.h"
#include "game/content/Wind.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretInstance.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

namespace
{
Entity* Make(const std::string& archetype, Vec2f at)
{
    Entity* made = EntityManager::Get().MakeEntity(archetype, "");
    if (made != nullptr)
        made->GetComponent<Transform>()->position = at;
    return made;
}

std::size_t PoolCount(const std::string& name)
{
    std::size_t count = 0;
    for (const auto& shot : ProjectileManager::Get().Projectiles())
        count += !shot->isDestroyed && shot->name == name;
    return count;
}

std::size_t DistinctColours(const GameHarness::Image& image)
{
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4)
            colours.insert(image.Pixel(x, y));
    return colours.size();
}
}

TEST(ScriptedFlight, EveryHazardAndBehaviourMeetsTheShipInFlight)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    EntityManager& entities = EntityManager::Get();

    // A sturdy little freighter with a booster and a gun on its nose.
    TileList tiles = {{{0, 0}, BuildingType::ControlRoom},    {{0, 1}, BuildingType::AttachmentPort},
                      {{-1, 0}, BuildingType::GeneratorTile}, {{1, 0}, BuildingType::GeneratorTile},
                      {{0, -1}, BuildingType::BoostTile},     {{-1, -1}, BuildingType::CargoTile},
                      {{1, -1}, BuildingType::CargoTile},     {{-1, 1}, BuildingType::ShieldingTile},
                      {{1, 1}, BuildingType::ShieldingTile}};
    Entity& player = AddTestShip(tiles, true);
    Ship& ship = *player.GetComponent<Ship>();
    ship.buildings.at({0, 1}).turret = std::make_unique<TurretInstance>();
    FindTurret(*ship.buildings.at({0, 1}).turret, "Basic Turret");
    ASSERT_NE(currentCamera, nullptr);
    currentCamera->lockedOnPlayerShip = true;
    currentCamera->currentZoom = currentCamera->zoomMax; // as far out as a player may look

    auto end = std::make_unique<Entity>();
    end->name = "EndPoint";
    Transform endAt;
    endAt.position = {0.0f, 5000.0f};
    end->AddComponent(endAt);
    entities.AddEntity(std::move(end));

    // The backdrop a flight has.
    for (const char* archetype : {"NebulaBackground", "StarsBackground", "PlanetsBackground", "FogBackground"})
        entities.MakeEntity(archetype, "");
    // The set pieces, made as the event timeline makes them and placed by themselves.
    for (const char* archetype : {"AsteroidField", "MineField", "WindEntity", "AsteroidSpawner"})
        ASSERT_NE(entities.MakeEntity(archetype, ""), nullptr) << archetype;
    EXPECT_GT(PoolCount("Asteroid"), 10u) << "the asteroid field prewarmed";
    EXPECT_GT(PoolCount("Mine"), 10u) << "the mine field prewarmed";

    // One ship of every behaviour, brought into view around the player.
    const std::pair<const char*, Vec2f> enemies[] = {
        {"EnemyShip_ChargeRammer", {-1300.0f, 900.0f}},   {"EnemyShip_CirclingGunship", {1200.0f, 1000.0f}},
        {"EnemyShip_RoamingPatrol", {-1400.0f, -500.0f}}, {"EnemyShip_StationaryBattery", {1300.0f, -400.0f}},
        {"EnemyShip_TreasureHauler", {0.0f, -900.0f}},    {"EnemyShip_SwarmDrone", {500.0f, 1300.0f}},
        {"EnemyShip_SwarmDrone", {700.0f, 1400.0f}},      {"EnemyShip_SwarmDrone", {600.0f, 1600.0f}},
    };
    std::vector<Entity*> fleet;
    for (const auto& [archetype, at] : enemies)
    {
        Entity* enemy = Make(archetype, at);
        ASSERT_NE(enemy, nullptr) << archetype;
        fleet.push_back(enemy);
    }
    launched = true;
    eventsEnabled = false;
    game.StepFrames(20);
    game.KeepFrame("scripted-flight-1-start.png");

    // Fly up toward the end point; note every behaviour that takes its turn.
    std::set<ShipAIType> ran;
    auto noteBehaviours = [&]
    {
        for (Entity* enemy : fleet)
            if (!enemy->isDestroyed)
                for (const auto& [type, behaviour] : enemy->GetComponent<EnemyShipController>()->behaviours)
                    if (behaviour->active)
                        ran.insert(type);
    };
    const float startY = player.GetComponent<Transform>()->position.y;
    const auto flown = [&] { return player.GetComponent<Transform>()->position.y > startY + 100.0f; };
    game.KeyDown(GLFW_KEY_W);
    // Frames take what the machine gives them: the flight goes on until the ship has flown.
    for (int i = 0; i < 20 || (!flown() && i < 600); ++i)
    {
        game.StepFrames(2);
        noteBehaviours();
    }
    game.KeepFrame("scripted-flight-2-fight.png");

    // Boost: the wind draws its lines ahead of the ship.
    ship.boostTimer = -100.0f; // long past its cooldown
    // Checked while the boost lasts: on slow frames a few of them use it up.
    game.KeyDown(GLFW_KEY_SPACE);
    const Entity* wind = entities.FindEntity("WindEntity");
    ASSERT_NE(wind, nullptr);
    // The press reaches the game a frame or a few later, as the X server hands it over.
    for (int frame = 0; frame < 30 && !wind->GetComponent<ParticleEmitter>()->isEnabled; ++frame)
        game.StepFrames(1);
    EXPECT_TRUE(wind->GetComponent<ParticleEmitter>()->isEnabled) << "speed lines while boosting";
    game.StepFrames(4);
    game.KeyUp(GLFW_KEY_SPACE);
    const GameHarness::Image boosting = game.CaptureFrame();
    boosting.Keep("scripted-flight-3-boost.png");
    game.KeyUp(GLFW_KEY_W);
    noteBehaviours();

    EXPECT_TRUE(flown()) << "the keys flew the ship";
    for (ShipAIType type : {ShipAIType::Charge, ShipAIType::Circling, ShipAIType::Roaming, ShipAIType::Stationary,
                            ShipAIType::Swarming, ShipAIType::Treasure})
        EXPECT_TRUE(ran.contains(type)) << ShipAIShortName(type) << " never ran";
    EXPECT_GT(DistinctColours(boosting), 200u) << "a frame full of things, not an empty screen";

    // The event timelines, as the shipped configuration has them, fill the flight further.
    ResetTimelines();
    eventsEnabled = true;
    game.StepFrames(6);
    const std::string log = game.TraceLog();
    EXPECT_NE(log.find("Spawning event group at level"), std::string::npos);
    EXPECT_NE(log.find("[EventGroup] Created archetype - "), std::string::npos);
    game.StepFrames(10);
    game.KeepFrame("scripted-flight-4-events.png");
}
