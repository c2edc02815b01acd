/*
 * Exercises the entity manager's singleton in two ways: archetype files are written into the game
 * folder, loaded and turned into entities, and hand-made entities are added to check draw order,
 * lookup by name, clearing and the choice of the player's ship. The tests that load archetypes
 * start a GameHarness first, because the shipped archetypes load images, and write their own files
 * before LoadArchetypes runs. Destruction has two steps, a mark on the entity and its removal in
 * the next Update, so several checks stand on both sides of an Update call. Messages are checked
 * by reading trace.log from the save folder.
 */
#include "ecs/entity_manager/EntityManager.h"

#include "engine/SavePath.h"
#include "game/economy/WeightedLevel.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace
{
void WriteArchetype(const std::string& relativePath, const std::string& text)
{
    // The loader reads from "Entities" under the test's own game folder, so a path such as
    // "a/Rock.json" needs its subfolder made first; an ofstream does not create folders.
    const fs::path path = fs::path(TestEnv().gameFolder) / "Entities" / relativePath;
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before LoadArchetypes is called.
    std::ofstream(path) << text;
}

Entity* AddNamed(const std::string& name, float zLevel = 0)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    entity->zLevel = zLevel;
    // Ownership moves to the manager and the pointer returned is only borrowed: it must not be
    // used after an Update that follows the entity being marked destroyed.
    return EntityManager::Get().AddEntity(std::move(entity));
}

std::vector<std::string> DrawOrderNames()
{
    // Names are copied out in drawing order, so one comparison checks both which entities are left
    // and how they are sorted.
    std::vector<std::string> names;
    for (Entity* e : EntityManager::Get().EntitiesInDrawOrder())
        names.push_back(e->name);
    return names;
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name)
{
    // std::count gives a signed number; the cast lets it be compared with unsigned literals such
    // as 2u without a sign mismatch.
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}
}

TEST(EntityManager, ArchetypesAreNamedByStemAndALaterFileReplacesAnEarlierOne)
{
    GameHarness game; // the shipped archetypes include ships, which load their hull images
    ASSERT_EQ(game.Start(), 0);
    // Two files share the stem "Rock" in different folders, and their inner names differ so that
    // the test can tell which prototype was kept.
    WriteArchetype("a/Rock.json", R"({"name": "First", "components": {"Asteroid": {}, "Transform": {}}})");
    WriteArchetype("b/Rock.json", R"({"name": "Second", "components": {"Asteroid": {}}})");
    // Bolt has both a Projectile and an Asteroid component: the checks below want it among the
    // projectiles and not among the asteroids.
    WriteArchetype("Bolt.json", R"({"components": {"Projectile": {}, "Asteroid": {}}})");
    WriteArchetype("notes.txt", "not an archetype");
    EntityManager& manager = EntityManager::Get();
    manager.LoadArchetypes();

    // The name lists gain an entry per file read, so "Rock" stands there twice although
    // FindArchetype gives a single archetype for it.
    EXPECT_EQ(CountOf(manager.archetypeStrs, "Rock"), 2u);
    EXPECT_EQ(CountOf(manager.asteroidArchetypeStrs, "Rock"), 2u);
    EXPECT_EQ(CountOf(manager.projectileArchetypeStrs, "Bolt"), 1u);
    EXPECT_EQ(CountOf(manager.asteroidArchetypeStrs, "Bolt"), 0u);
    ASSERT_NE(manager.FindArchetype("Rock"), nullptr);
    // Either name passes, so the test does not depend on the order in which the folders a and b
    // are read.
    const std::string kept = manager.FindArchetype("Rock")->prototype->name;
    EXPECT_TRUE(kept == "First" || kept == "Second");
    EXPECT_EQ(manager.FindArchetype("notes"), nullptr);
}

TEST(EntityManager, MakeEntityCopiesRenamesAndRoutesProjectilesToThePool)
{
    GameHarness game; // the shipped archetypes include ships, which load their hull images
    ASSERT_EQ(game.Start(), 0);
    WriteArchetype("Crate.json", R"({"name": "Crate", "zLevel": 4, "components": {"Transform": {"pos": [1, 2]}}})");
    WriteArchetype("Bolt.json", R"({"components": {"Projectile": {}}})");
    EntityManager& manager = EntityManager::Get();
    manager.LoadArchetypes();

    // An empty second argument keeps the name written in the archetype; a non-empty one replaces
    // it, as "Renamed" does below.
    Entity* crate = manager.MakeEntity("Crate", "");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name, "Crate");
    EXPECT_EQ(crate->zLevel, 4.0f);
    EXPECT_EQ(manager.MakeEntity("Crate", "Renamed")->name, "Renamed");

    Entity* bolt = manager.MakeEntity("Bolt", "Shot");
    ASSERT_NE(bolt, nullptr);
    // A projectile is returned to the caller like any entity, but it lives in the
    // ProjectileManager's list, so a search by name in the entity manager does not find it.
    EXPECT_EQ(manager.FindEntity("Shot"), nullptr);
    EXPECT_EQ(ProjectileManager::Get().Projectiles().back().get(), bolt);

    EXPECT_EQ(manager.MakeEntity("Nope", ""), nullptr);
    const std::string log = ReadWholeFile(SavePath("trace.log"));
    // Both messages are searched for as one string, so they must follow each other directly in the
    // trace, the inner call's line first.
    EXPECT_NE(log.find("Invalid archetype name of \"Nope\" given in CreateUnmanagedEntity\n"
                       "Archetype of name Nope not found in MakeEntity"),
              std::string::npos);
}

TEST(EntityManager, DrawOrderFollowsZLevelAndAKeyChangedBeforeAnUpdateTakesEffectAtOnce)
{
    EntityManager& manager = EntityManager::Get();
    AddNamed("ten", 10);
    AddNamed("zeroA", 0);
    AddNamed("zeroB", 0);
    // Entities of equal zLevel stay in the order they were added: zeroA before zeroB, and ten last
    // although it was added first.
    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"zeroA", "zeroB", "ten"}));
    // The key is changed straight on the entity, with no call that tells the manager. After the
    // update -10 sorts before 0, and the two zeros keep their order.
    manager.FindEntity("ten")->zLevel = -10;
    manager.Update(0.016f);
    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"ten", "zeroA", "zeroB"}));
}

TEST(EntityManager, FindEntityReturnsTheFirstAddedAndSeesRenames)
{
    EntityManager& manager = EntityManager::Get();
    Entity* first = AddNamed("Twin");
    AddNamed("Twin");
    EXPECT_EQ(manager.FindEntity("Twin"), first);
    EXPECT_EQ(manager.FindEntities("Twin").size(), 2u);
    // The name is a plain field too, so a lookup after the update has to go by the current name
    // and not by the one the entity was added with.
    first->name = "Solo";
    manager.Update(0.0f);
    EXPECT_EQ(manager.FindEntity("Solo"), first);
    EXPECT_EQ(manager.FindEntities("Twin").size(), 1u);
}

TEST(EntityManager, ClearingSparesTheManagersAndTheKeptNames)
{
    EntityManager& manager = EntityManager::Get();
    AddNamed("ProjectileManager");
    AddNamed("ParticleManager");
    AddNamed("PlayerShip");
    AddNamed("Rock");
    Entity* rock = manager.FindEntity("Rock");
    // Only "PlayerShip" is passed as an exception; the two manager entities are spared without
    // being named.
    manager.ClearEntitiesExcept({"PlayerShip"});
    EXPECT_TRUE(rock->isDestroyed);
    EXPECT_EQ(manager.FindEntity("Rock"), rock) << "found until the next update deletes it";
    manager.Update(0.0f);
    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"ProjectileManager", "ParticleManager", "PlayerShip"}));
    // Without exceptions the ship goes as well, which shows that the name was kept for that one
    // call only.
    manager.ClearEntities();
    manager.Update(0.0f);
    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"ProjectileManager", "ParticleManager"}));
}

TEST(EntityManager, ABrokenArchetypeIsSkippedWithItsPathInTheTrace)
{
    GameHarness game; // the shipped archetypes load their images
    ASSERT_EQ(game.Start(), 0);
    // The text ends after a comma with the outer brace still open, so it cannot be parsed.
    WriteArchetype("Broken.json", R"({"components": {"Transform": {}},)");
    EXPECT_NO_THROW(EntityManager::Get().LoadArchetypes());
    EXPECT_EQ(EntityManager::Get().FindArchetype("Broken"), nullptr);
    EXPECT_NE(EntityManager::Get().FindArchetype("EmptyPlayerShip"), nullptr) << "the others are all there";
    // The trace gives the path from the game folder down, with the subfolder "Entities" in it, and
    // the parser's own reason follows the colon.
    EXPECT_NE(ReadWholeFile(SavePath("trace.log")).find("[ERROR] Archetype Entities/Broken.json could not be read: "),
              std::string::npos);
}

TEST(EntityManager, WeightedLevelAddsTheRootOfThePlayersWorth)
{
    EntityManager& manager = EntityManager::Get();
    EXPECT_EQ(GetWeightedLevel(), 1) << "no ship";
    auto ship = std::make_unique<Entity>();
    ship->name = "Hull";
    PlayerShipController controller;
    controller.currentLevel = 3;
    controller.money = 1600.0f;
    ship->AddComponent(controller);
    Entity* added = manager.AddEntity(std::move(ship));
    EXPECT_EQ(manager.GetPlayerShip(), added) << "any entity with the controller will do";
    // Level 3 plus a bonus of 2 for a worth of 1600 gives 5. One less, 1599, gives a bonus of only
    // 1, so the bonus is cut to a whole number and 1600 is exactly where a step begins.
    EXPECT_EQ(GetWeightedLevel(), 5);
    EXPECT_EQ(WeightedLevelBonus(1599.0f), 1);
}

TEST(EntityManager, WeightedLevelCountsADebtAsNothing)
{
    // The square root of a negative number is NaN, and converting NaN or infinity to an integer is
    // undefined in C++, so these inputs need an answer of their own: 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float worth : {-50.0f, -1.0e30f, nan})
        EXPECT_EQ(WeightedLevelBonus(worth), 0) << worth;
    EXPECT_EQ(WeightedLevelBonus(std::numeric_limits<float>::infinity()), 0) << "not a level either";
}

TEST(EntityManager, AShipMarkedDestroyedIsNeverThePlayersShip)
{
    EntityManager& manager = EntityManager::Get();
    const auto addShip = [&]
    {
        auto ship = std::make_unique<Entity>();
        ship->name = "PlayerShip";
        ship->AddComponent(PlayerShipController{});
        return manager.AddEntity(std::move(ship));
    };
    // The station marks the old ship destroyed and loads the save in the same frame.
    Entity* old = addShip();
    old->isDestroyed = true;
    // No Update runs in this test, so the old ship is still held by the manager under the same
    // name; only its mark keeps it from being chosen.
    Entity* loaded = addShip();
    EXPECT_EQ(manager.GetPlayerShip(), loaded);
    loaded->name = "Renamed";
    EXPECT_EQ(manager.GetPlayerShip(), loaded) << "found by its controller when not by name";
    // Both ships are now marked but not yet removed, and the answer is null rather than a dying
    // ship.
    loaded->isDestroyed = true;
    EXPECT_EQ(manager.GetPlayerShip(), nullptr);
}

// The ship found is kept between calls: it is let go as it dies or leaves, and a ship that
// joins later does not take its place.
TEST(EntityManager, ThePlayersShipIsFoundAgainAsShipsDieLeaveAndJoin)
{
    EntityManager& manager = EntityManager::Get();
    const auto addShip = [&](const char* name)
    {
        auto ship = std::make_unique<Entity>();
        ship->name = name;
        ship->AddComponent(PlayerShipController{});
        return manager.AddEntity(std::move(ship));
    };
    Entity* first = addShip("PlayerShip");
    Entity* second = addShip("PlayerShip");
    EXPECT_EQ(manager.GetPlayerShip(), first) << "the first by name";
    Entity* third = addShip("PlayerShip");
    EXPECT_EQ(manager.FindEntities("PlayerShip").back(), third);
    EXPECT_EQ(manager.GetPlayerShip(), first) << "a later ship of the name comes after it";
    // The mark alone must make the manager drop the ship it had kept; the next check comes before
    // any update.
    first->isDestroyed = true;
    EXPECT_EQ(manager.GetPlayerShip(), second) << "marked destroyed, before it has gone";
    // The update deletes the first ship, so its pointer must not be used from here on.
    manager.Update(0.0f);
    EXPECT_EQ(manager.GetPlayerShip(), second) << "gone";
    // This marks the second and third ships, which leaves no living ship of that name and forces
    // the search by controller.
    for (Entity* ship : manager.FindEntities("PlayerShip"))
        ship->isDestroyed = true;
    Entity* other = addShip("Hull");
    EXPECT_EQ(manager.GetPlayerShip(), other) << "none by name: the one with a controller";
}
