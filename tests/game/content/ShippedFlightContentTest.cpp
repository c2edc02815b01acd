/*
 * Checks the content files that ship with the game instead of made-up ones. The harness starts the
 * engine, which loads the archetypes and timelines, and the tests then read the prototypes and the
 * two global timelines without stepping a frame. One test walks the content folders and hands each
 * archetype to the check for its folder, another compares the enemies' behaviours and pairs with
 * the ship events, and the last checks the names and level table of both timelines. Paths are
 * relative, so the tests depend on the working directory the harness leaves them in.
 */
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/content/Asteroid.h"
#include "game/content/AsteroidField.h"
#include "game/content/EventsConfig.h"
#include "game/content/MineField.h"
#include "game/content/SpawningProperties.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The generated flight content, loaded as the game loads it at start-up: every enemy and
// asteroid is a whole ship, every turret and archetype it names exists, and the fields
// read their placement before they overwrite it.

namespace
{
// Gives the place of the first component of a type, or the number of components when there is
// none. A missing type thus sorts behind every component present, so a field without a placement
// fails the order check in CheckField too.
std::size_t IndexOf(const Entity& entity, std::size_t type)
{
    for (std::size_t i = 0; i < entity.components.size(); ++i)
        if (entity.components[i].index() == type)
            return i;
    return entity.components.size();
}

// The control tile sits at (0, 0) and every tile reaches it.
void ExpectWholeHull(const Ship& ship, BuildingType centre)
{
    const auto found = ship.buildings.find({0, 0});
    // An ASSERT in a helper leaves only that helper: the checks below it are skipped, but the
    // caller carries on with its own.
    ASSERT_NE(found, ship.buildings.end()) << "nothing at (0, 0): the ship counts as destroyed at once";
    EXPECT_EQ(found->second.type, centre);
    EXPECT_TRUE(ship.DisconnectedTiles().empty()) << "loose tiles break off on the first hit";
}

void CheckEnemy(const Entity& enemy)
{
    // A Random behaviour finds its partner by name: the pair is named for it, every other
    // enemy "EnemyShip".
    const bool paired = enemy.name == "RandomShip1" || enemy.name == "RandomShip2";
    EXPECT_TRUE(paired || enemy.name == "EnemyShip") << enemy.name;
    const Ship* ship = enemy.GetComponent<Ship>();
    ASSERT_NE(ship, nullptr);
    ExpectWholeHull(*ship, BuildingType::ControlRoom);
    for (const auto& [cell, tile] : ship->buildings)
        if (tile.turret != nullptr)
        {
            EXPECT_EQ(tile.type, BuildingType::AttachmentPort) << "turret off a port at " << cell.x << ", " << cell.y;
            // A turret whose name was not found keeps a null definition, so this catches a
            // misspelt name in the ship's file.
            EXPECT_NE(tile.turret->definition, nullptr) << "unknown turret at " << cell.x << ", " << cell.y;
        }
    const EnemyShipController* controller = enemy.GetComponent<EnemyShipController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->behaviours.empty()) << "an enemy without behaviours never moves nor shoots";
}

void CheckAsteroid(const Entity& asteroid)
{
    EXPECT_NE(asteroid.GetComponent<Asteroid>(), nullptr);
    const Ship* ship = asteroid.GetComponent<Ship>();
    ASSERT_NE(ship, nullptr);
    ExpectWholeHull(*ship, BuildingType::AsteroidTile);
    for (const auto& [cell, tile] : ship->buildings)
        EXPECT_EQ(tile.type, BuildingType::AsteroidTile) << "at " << cell.x << ", " << cell.y;
}

// Checks a hazard as one kind of field and passes silently when it has no such component, so
// CheckHazard can try both kinds on every file.
template <typename Field>
void CheckField(const Entity& hazard)
{
    const Field* field = hazard.GetComponent<Field>();
    if (field == nullptr)
        return;
    EXPECT_LT(IndexOf(hazard, ComponentIndex<SpawningProperties>), IndexOf(hazard, ComponentIndex<Field>))
        << "the field's Load overwrites a placement that must already have been read";
    EXPECT_NE(field->turret.definition, nullptr) << "the field's turret is not in Configs/Turrets.json";
}

// The folder holds the fields' projectiles too; they have no field to check.
void CheckHazard(const Entity& hazard)
{
    CheckField<AsteroidField>(hazard);
    CheckField<MineField>(hazard);
}

struct FolderCheck
{
    const char* folder;
    std::size_t atLeast; // an emptied folder must not pass unnoticed
    // Gets the archetype's prototype, the entity as loaded from its file, not a spawned one.
    void (*check)(const Entity&);
};

constexpr FolderCheck Folders[] = {
    {"Entities/Enemies", 2, CheckEnemy},
    {"Entities/Asteroids", 1, CheckAsteroid},
    {"Entities/Hazards", 3, CheckHazard},
};

bool IsArchetype(const std::string& name)
{
    return EntityManager::Get().FindArchetype(name) != nullptr;
}
}

TEST(ShippedFlightContent, EveryEnemyAsteroidAndFieldArchetypeHoldsTogether)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    const EntityManager& entities = EntityManager::Get();
    for (const FolderCheck& folder : Folders)
    {
        std::size_t checked = 0;
        for (const auto& file : fs::recursive_directory_iterator(folder.folder))
        {
            if (file.path().extension() != ".json")
                continue;
            // Archetypes are looked up by file name without the extension, not by the entity's own
            // name, which several enemies share.
            const std::string stem = file.path().stem().string();
            SCOPED_TRACE(file.path().generic_string());
            const auto* archetype = entities.FindArchetype(stem);
            // Unlike the ASSERTs in the helpers, this one ends the whole test, as the next line
            // would follow a null pointer.
            ASSERT_NE(archetype, nullptr);
            folder.check(*archetype->prototype);
            ++checked;
        }
        // The counter starts at 0 for each folder, so a full folder cannot make up for an empty
        // one.
        EXPECT_GE(checked, folder.atLeast) << folder.folder;
    }
}

// Every behaviour the ships can fly is flown by some shipped enemy, and the paired one
// (Random) is only ever sent with its partner.
TEST(ShippedFlightContent, EveryBehaviourIsFlownAndPairsComeTogether)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    const EntityManager& entities = EntityManager::Get();
    std::set<ShipAIType> flown;
    // Takes only files directly in the folder, while the test above also goes into subfolders.
    for (const auto& file : fs::directory_iterator("Entities/Enemies"))
        if (const auto* archetype = entities.FindArchetype(file.path().stem().string()))
            if (const auto* controller = archetype->prototype->GetComponent<EnemyShipController>())
                for (const auto& [type, behaviour] : controller->behaviours)
                    flown.insert(type);
    // Runs over the enum's values 0 to 6. The 7 is written by hand, so a behaviour added after
    // them goes unchecked until it is raised.
    for (int type = 0; type < 7; ++type)
        EXPECT_TRUE(flown.contains(static_cast<ShipAIType>(type)))
            << ShipAIShortName(static_cast<ShipAIType>(type)) << " is flown by no shipped enemy";

    for (const EventGroup& group : shipGroups.groups)
        for (const Event& event : group.eventData)
        {
            // Each comparison adds 0 or 1. Equal counts pass, so an event may send no twins, one
            // pair or several. Names without an archetype are skipped here; the next test reports
            // them.
            int first = 0, second = 0;
            for (const std::string& name : event.archetypes)
                if (const auto* archetype = entities.FindArchetype(name))
                {
                    first += archetype->prototype->name == "RandomShip1";
                    second += archetype->prototype->name == "RandomShip2";
                }
            EXPECT_EQ(first, second) << event.name << ": a twin without its partner only drifts";
        }
}

TEST(ShippedFlightContent, EventsNameOnlyArchetypesAndCoverEveryLevelExplicitly)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // The game makes these by name in code.
    for (const char* name : {"EnemyShip", "EnemyShip_Tutorial", "WindEntity", "ArrowToAsteroid", "AsteroidSpawner"})
        EXPECT_TRUE(IsArchetype(name)) << name;

    const struct
    {
        const char* name;
        // A reference, so the table looks at the loaded timelines themselves without copying them.
        const Timeline& timeline;
    } timelines[] = {{"Ship Groups", shipGroups}, {"Event Groups", eventGroups}};
    for (const auto& [name, timeline] : timelines)
    {
        SCOPED_TRACE(name);
        // Has to stop the test for an empty table, because back() further down needs at least one
        // group.
        ASSERT_FALSE(timeline.groups.empty());
        for (const EventGroup& group : timeline.groups)
            for (const Event& event : group.eventData)
            {
                EXPECT_FALSE(event.archetypes.empty()) << event.name;
                for (const std::string& archetype : event.archetypes)
                    EXPECT_TRUE(IsArchetype(archetype)) << archetype << " in " << event.name;
            }
        // The first group that matches is the one used, so a wildcard placed too early would
        // hide every group after it.
        for (int level = 1; level <= 30; ++level)
            for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
            {
                // Looks for a group by the rule that -1 fits any level and None any difficulty,
                // and takes the first in order.
                const auto first =
                    std::find_if(timeline.groups.begin(), timeline.groups.end(),
                                 [&](const EventGroup& group)
                                 {
                                     return (group.level == -1 || group.level == level) &&
                                            (group.difficulty == Difficulty::None || group.difficulty == difficulty);
                                 });
                ASSERT_NE(first, timeline.groups.end());
                // The match has to be an exact one. If a group with -1 and None stood first, level
                // 1 on Easy would find it and fail here, although a group of its own came later.
                // Each timeline thus needs at least 30 * 3 = 90 explicit groups.
                EXPECT_TRUE(first->level == level && first->difficulty == difficulty)
                    << "level " << level << ", " << Json(difficulty).get<std::string>();
            }
        EXPECT_TRUE(timeline.alwaysSpawn) << "past the table the last group must still spawn";
        // The last group is the wildcard, so level 31, which has no need of a row of its own,
        // still finds a match.
        EXPECT_EQ(timeline.groups.back().level, -1);
        EXPECT_EQ(timeline.groups.back().difficulty, Difficulty::None);
    }
}
