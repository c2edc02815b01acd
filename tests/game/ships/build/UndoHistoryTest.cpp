/*
 * Edits a ship and steps its undo history back and forth, comparing the ship's whole state as
 * text. A snapshot is taken and pushed before a change; the state after the newest change exists
 * only on the entity until an undo saves it for redo. Undo and Redo write into the entity they are
 * given and return whether they moved. The fixture gives each test a ship with one control room
 * and a purse of 100.
 */
#include "game/ships/build/UndoHistory.h"

#include "ecs/Entity.h"
#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildEdits.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "game/ships/turrets/TurretInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A bare player ship entity: the history needs only the ship and its controller.
class ShipUndo : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests find this turret by name in the global list, so it must be there before a port
        // is armed or restored.
        auto basic = std::make_unique<TurretDefinition>();
        basic->name = "Basic Turret";
        basic->cost = 100.0f;
        basic->energyCost = 1;
        turretDefinitions.push_back(std::move(basic));

        Ship ship;
        ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
        entity.AddComponent(ship);
        entity.AddComponent(PlayerShipController{});
        Controller().money = 100.0f;
    }
    // The turret list and optionPicked are global and outlive the fixture, so both are put back
    // for the tests that follow.
    void TearDown() override
    {
        turretDefinitions.clear();
        optionPicked = savedOptionPicked;
    }

    // Neither accessor checks for null: they rely on SetUp having added both components.
    Ship& Hull() { return *entity.GetComponent<Ship>(); }
    PlayerShipController& Controller() { return *entity.GetComponent<PlayerShipController>(); }

    // Adds the tile, or overwrites one already in the cell. It sets neither owner nor damageFrame
    // and leaves edgeTiles alone, so a restore that has them right must have worked them out
    // itself.
    Building& Put(Vec2i cell, BuildingType type, float health)
    {
        Building& tile = Hull().buildings[cell];
        tile.type = type;
        tile.health = health;
        return tile;
    }

    // Each tile with its health and turret, and the purse and level.
    std::string State()
    {
        // Pointers spare copying the buildings with the turrets they own; they stay valid because
        // the map does not change here.
        std::vector<std::pair<Vec2i, const Building*>> tiles;
        for (const auto& [cell, tile] : Hull().buildings)
            tiles.emplace_back(cell, &tile);
        // Sorting makes the text depend on the tiles alone, not on the order in which the map
        // yields them.
        std::sort(tiles.begin(), tiles.end(),
                  [](const auto& a, const auto& b) { return TileLess{}(a.first, b.first); });
        // to_string writes six decimals, so a purse of 90 reads "money 90.000000".
        std::string text =
            "money " + std::to_string(Controller().money) + " level " + std::to_string(Controller().currentLevel) + ":";
        for (const auto& [cell, tile] : tiles)
        {
            text += " " + std::to_string(cell.x) + "," + std::to_string(cell.y) + " " + BuildingTypeName(tile->type) +
                    " " + std::to_string(tile->health);
            if (tile->turret != nullptr && tile->turret->definition != nullptr)
                text += "+" + tile->turret->definition->name;
        }
        return text;
    }

    Entity entity;
    UndoHistory history;
    // Read when the fixture is constructed, which googletest does anew for each test before its
    // body runs.
    bool savedOptionPicked = optionPicked;
};
}

TEST_F(ShipUndo, UndoStepsBackThroughEachPushAndRedoStepsForwardAgain)
{
    const std::string first = State();
    history.Push(UndoHistory::Take(entity));
    Put({1, 0}, BuildingType::CargoTile, 3.0f);
    Controller().money = 90.0f;
    Controller().currentLevel = 2;
    const std::string second = State();
    history.Push(UndoHistory::Take(entity));
    Building& port = Put({0, 1}, BuildingType::AttachmentPort, 10.0f);
    port.turret = std::make_unique<TurretInstance>();
    FindTurret(*port.turret, "Basic Turret");
    // The third state has lost one tile and gained another, so undoing must both bring back and
    // remove.
    Hull().buildings.erase({1, 0});
    // A purse in debt has to survive redo with its sign.
    Controller().money = -50.0f;
    const std::string third = State();

    struct Step
    {
        const char* what;
        // A pointer to member lets one table mix Undo and Redo.
        bool (UndoHistory::*step)(Entity&);
        bool moved;
        const std::string& state;
        std::size_t undos, redos;
    };
    // Two snapshots are pushed while the third state lives only on the entity. The first undo
    // saves that state for redo, taking the counts from 2 and 0 to 1 and 1; their sum stays 2
    // throughout. The rows share one history, so their order matters, and a refused step must
    // change neither state nor counts.
    const Step steps[] = {
        {"first undo", &UndoHistory::Undo, true, second, 1, 1},
        {"second undo", &UndoHistory::Undo, true, first, 0, 2},
        {"undo with nothing left", &UndoHistory::Undo, false, first, 0, 2},
        {"first redo", &UndoHistory::Redo, true, second, 1, 1},
        {"second redo", &UndoHistory::Redo, true, third, 2, 0},
        {"redo with nothing left", &UndoHistory::Redo, false, third, 2, 0},
    };
    for (const Step& s : steps)
    {
        EXPECT_EQ((history.*s.step)(entity), s.moved) << s.what;
        EXPECT_EQ(State(), s.state) << s.what;
        EXPECT_EQ(history.UndoCount(), s.undos) << s.what;
        EXPECT_EQ(history.RedoCount(), s.redos) << s.what;
    }
}

TEST_F(ShipUndo, RestoredTilesBelongToTheShipWithTheirCracksAndEdgesRecomputed)
{
    history.Push(UndoHistory::Take(entity));
    // A quarter of full health, low enough for the tile to show a damage frame.
    Put({1, 0}, BuildingType::ShieldingTile, 0.25f * buildingHealth.at(BuildingType::ShieldingTile));
    Building& port = Put({-1, 0}, BuildingType::AttachmentPort, 10.0f);
    port.turret = std::make_unique<TurretInstance>();
    FindTurret(*port.turret, "Basic Turret");
    history.Push(UndoHistory::Take(entity));
    // With tiles and edges both gone, whatever is found after the undo came from the restore.
    Hull().buildings.clear();
    Hull().edgeTiles.clear();

    ASSERT_TRUE(history.Undo(entity));
    const Building& shield = Hull().buildings.at({1, 0});
    EXPECT_EQ(shield.owner, &entity);
    EXPECT_EQ(shield.damageFrame, DamageFrame(BuildingType::ShieldingTile, shield.health));
    // Without this, the check above would also hold if both sides were NoDamageFrame.
    EXPECT_NE(shield.damageFrame, Building::NoDamageFrame);
    const Building& restoredPort = Hull().buildings.at({-1, 0});
    ASSERT_NE(restoredPort.turret, nullptr);
    // Compares addresses: the turret must point at the entry in the global list, not at a copy of
    // it.
    EXPECT_EQ(restoredPort.turret->definition, FindTurretDefinition("Basic Turret"));
    // The three tiles lie in a row, so each has free cells above and below it and counts as an
    // edge.
    EXPECT_EQ(Hull().edgeTiles.size(), 3u);
}

TEST_F(ShipUndo, APushAfterAnUndoForgetsWhatCouldBeRedone)
{
    history.Push(UndoHistory::Take(entity));
    Controller().money = 80.0f;
    history.Push(UndoHistory::Take(entity));
    Controller().money = 60.0f;
    // Snapshots 100 and 80 are stored and the purse is 60; the undo sets 80, leaving one undo and
    // one redo.
    ASSERT_TRUE(history.Undo(entity));
    ASSERT_EQ(history.RedoCount(), 1u);

    // Stores 80 again, beside 100, and drops the 60 kept for redo. That gives two undos, and the
    // next undo leads from 10 back to 80.
    history.Push(UndoHistory::Take(entity));
    Controller().money = 10.0f;
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_FALSE(history.Redo(entity));
    EXPECT_EQ(Controller().money, 10.0f);
    EXPECT_EQ(history.UndoCount(), 2u);
    ASSERT_TRUE(history.Undo(entity));
    EXPECT_EQ(Controller().money, 80.0f);
}

TEST_F(ShipUndo, KeepsOnlyTheNewestSnapshotsDroppingTheOldestFirst)
{
    // Snapshots of the purse alone: a null ship part leaves the tiles as they are.
    const int pushes = static_cast<int>(UndoHistory::Capacity) + 3;
    for (int i = 0; i < pushes; ++i)
        history.Push({Json{{"money", static_cast<float>(i)}}, Json()});
    EXPECT_EQ(history.UndoCount(), UndoHistory::Capacity);

    // Runs from the newest snapshot down to 3, exactly Capacity undos. The purses are small whole
    // numbers, which a float holds exactly, so they can be compared for equality.
    for (int expected = pushes - 1; expected >= 3; --expected)
    {
        ASSERT_TRUE(history.Undo(entity)) << "undo back to snapshot " << expected;
        ASSERT_EQ(Controller().money, static_cast<float>(expected));
    }
    EXPECT_FALSE(history.Undo(entity)) << "snapshots 0 to 2 were dropped";
    EXPECT_EQ(Controller().money, 3.0f);
    // Each undo handed one state to redo, so that side is now full as well.
    EXPECT_EQ(history.RedoCount(), UndoHistory::Capacity);
    EXPECT_EQ(Hull().buildings.size(), 1u);
}

TEST_F(ShipUndo, AnEmptyHistoryChangesNothing)
{
    Put({1, 0}, BuildingType::CargoTile, 5.0f);
    const std::string before = State();
    // The first round meets a new history, the second a cleared one. The undo before Clear leaves
    // a redo entry behind, so the second round's Redo would succeed if Clear emptied only the undo
    // side.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(history.Undo(entity)) << "round " << round;
        EXPECT_FALSE(history.Redo(entity)) << "round " << round;
        EXPECT_EQ(State(), before) << "round " << round;
        EXPECT_EQ(history.UndoCount(), 0u);
        EXPECT_EQ(history.RedoCount(), 0u);
        history.Push(UndoHistory::Take(entity));
        history.Undo(entity);
        history.Clear();
    }
}

TEST_F(ShipUndo, RestoreLeavesTheUpgradeRecordAndThePendingPickAsTheyAre)
{
    struct Case
    {
        const char* what;
        bool pickedWhenTaken;
        bool pickedNow;
    };
    // In both cases the flag differs between snapshot and restore, so a restore that wrote it back
    // would fail either way round.
    const Case cases[] = {
        {"a pick pending now stays pending", false, true},
        {"a pick made since stays made", true, false},
    };
    for (const Case& c : cases)
    {
        Hull().augments.levels = {{AugmentType::PowerOutput, 1}};
        // The case before leaves an option on the ship, so it is cleared.
        Hull().augments.options.clear();
        optionPicked = c.pickedWhenTaken;
        const ShipSnapshot snapshot = UndoHistory::Take(entity);

        Hull().augments.levels = {{AugmentType::PowerOutput, 2}, {AugmentType::BoostFactor, 1}};
        Hull().augments.options = {AugmentType::ThrusterMultiplier};
        optionPicked = c.pickedNow;
        // A tile the snapshot lacks: its removal proves that the restore did act, although the
        // upgrades stay.
        Put({1, 0}, BuildingType::GeneratorTile, 5.0f);

        UndoHistory::Restore(entity, snapshot);
        EXPECT_FALSE(Hull().buildings.contains({1, 0})) << c.what << ": the tiles go back";
        EXPECT_EQ(Hull().augments.LevelOf(AugmentType::PowerOutput), 2) << c.what;
        EXPECT_EQ(Hull().augments.LevelOf(AugmentType::BoostFactor), 1) << c.what;
        EXPECT_EQ(Hull().augments.options, std::vector<AugmentType>{AugmentType::ThrusterMultiplier}) << c.what;
        EXPECT_EQ(optionPicked, c.pickedNow) << c.what;
    }
}

TEST_F(ShipUndo, ASnapshotWithoutShipOrControllerRestoresNothing)
{
    // An entity without components gives null for both parts, and restoring null must leave tiles
    // and purse alone.
    const ShipSnapshot empty = UndoHistory::Take(Entity{});
    EXPECT_TRUE(empty.controller.is_null());
    EXPECT_TRUE(empty.ship.is_null());
    Put({1, 0}, BuildingType::CargoTile, 5.0f);
    const std::string before = State();
    UndoHistory::Restore(entity, empty);
    EXPECT_EQ(State(), before);
}

TEST_F(ShipUndo, AWholePencilStrokeIsOneStepBack)
{
    BuildState state;
    state.buildMode = true;
    state.selectedBuildingType = BuildingType::CargoTile;
    const std::string before = State();
    BuildTarget stroke = *BuildTarget::Of(entity, state);
    // Set once for the whole stroke. Were it to push for every tile, one undo would take back only
    // the last of the three.
    stroke.beforeChange = [&] { history.Push(UndoHistory::Take(entity)); };
    for (int x = 1; x <= 3; ++x)
        ASSERT_EQ(PlaceTile(stroke, {x, 0}), EditResult::Done);
    const std::string after = State();
    // Three tiles at 10 each take the purse from 100 to 70, and the single undo has to refund all
    // 30.
    ASSERT_EQ(Controller().money, 70.0f);

    ASSERT_TRUE(history.Undo(entity));
    EXPECT_EQ(State(), before);
    ASSERT_TRUE(history.Redo(entity));
    EXPECT_EQ(State(), after);
}
