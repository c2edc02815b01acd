/*
 * Starts the game through the harness and compares what start-up leaves on disk and in memory with
 * what the shipped data should give. Paths such as "Configs" are relative, so the tests rely on
 * running from the game folder. Config files are read or altered before the harness starts,
 * because start-up itself may write them.
 */
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/JsonFiles.h"
#include "game/economy/GeneralBalancing.h"
#include "support/GameHarness.h"
#include "support/JsonContract.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

TEST(ShippedContent, AStartLeavesEveryShippedConfigByteIdentical)
{
    std::map<std::string, std::string> before;
    for (const auto& file : fs::directory_iterator("Configs"))
        before[file.path().string()] = ReadWholeFile(file.path().string());
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    game.Stop();
    for (const auto& [path, text] : before)
        EXPECT_EQ(ReadWholeFile(path), text) << path;
    // The comparison above covers just the files present beforehand; a config that start-up had to
    // create shows up here instead.
    EXPECT_EQ(game.TraceLog().find("not found. Creating file"), std::string::npos);
}

TEST(ShippedContent, DeletedAndTrimmedConfigsAreRestoredAroundWhatTheyHold)
{
    fs::remove("Configs/Buildings.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game reads it.
    std::ofstream("Configs/GeneralBalancing.json") << R"({"Maximum Level": 7})";
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_EQ(maximumLevel, 7);
    EXPECT_EQ(
        Keys(ReadJsonFile("Configs/Buildings.json")),
        (std::vector<std::string>{"Building Costs", "Building Health", "Building Weight", "Explode Layers",
                                  "Explode Chunks", "Explode Lifetime", "Explode MaxVelocity", "Boost Energy Cost"}));
    const auto balancing = Keys(ReadJsonFile("Configs/GeneralBalancing.json"));
    // One key was in the trimmed file, so start-up filled in the other 16.
    ASSERT_EQ(balancing.size(), 17u);
    EXPECT_EQ(balancing[0], "Maximum Level");
    EXPECT_EQ(balancing[1], "Starting Money");
    EXPECT_EQ(balancing.back(), "Augments");
}

TEST(ShippedContent, ThePlayerShipArchetypeHasItsControlRoomAndComponentsInOrder)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    const auto* archetype = EntityManager::Get().FindArchetype("EmptyPlayerShip");
    ASSERT_NE(archetype, nullptr);
    const Entity& ship = *archetype->prototype;
    std::vector<std::size_t> order;
    // index() is the component type's position in the variant, so a missing, extra or swapped
    // component changes the list.
    for (const ComponentVariant& c : ship.components)
        order.push_back(c.index());
    EXPECT_EQ(order, (std::vector<std::size_t>{ComponentIndex<Transform>, ComponentIndex<Ship>,
                                               ComponentIndex<PhysicsAdvanced>, ComponentIndex<PlayerShipController>}));
    const Ship* tiles = ship.GetComponent<Ship>();
    ASSERT_EQ(tiles->buildings.size(), 1u);
    EXPECT_EQ(tiles->buildings.at({0, 0}).type, BuildingType::ControlRoom);
    EXPECT_NE(EntityManager::Get().FindEntity("ProjectileManager"), nullptr);
}
