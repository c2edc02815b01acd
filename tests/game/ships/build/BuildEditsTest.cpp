/*
 * Tests how the build tools change a ship, its purse and its plan, singly and mirrored, along with
 * swap prices, turret aims and the plan's JSON form. A test of an edit follows one path: Build
 * fills the entity and zeroes the snapshot count, the test sets modes and selection in state,
 * Target wraps both, and the edit runs on that target. Afterwards the result, Layout, Money and
 * snapshots are compared with the expected values. Build has to come before Target, because Target
 * saves the ship and purse that its snapshot hook compares against.
 */
#include "game/ships/build/BuildEdits.h"

#include "ecs/Entity.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/Mirror.h"
#include "game/ships/build/ShipPlan.h"
#include "game/ships/build/UndoHistory.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "game/ships/turrets/TurretInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A tile of a test ship; turret names a definition for a port to carry.
struct PlannedTile
{
    Vec2i cell;
    BuildingType type;
    // Null leaves the tile bare, so a case can hand its own optional turret name straight through
    // to Build.
    const char* turret = nullptr;
};
using Tiles = std::vector<PlannedTile>;

// The amounts written out in the cases rest on a shield costing 5, a cargo tile 10 and a port 40.
// Cases that read buildingCosts follow a price change by themselves; the written-out refunds, such
// as 140 for a port with its 100 turret, have to be changed by hand.
constexpr BuildingType Control = BuildingType::ControlRoom;
constexpr BuildingType Shield = BuildingType::ShieldingTile;
constexpr BuildingType Cargo = BuildingType::CargoTile;
constexpr BuildingType Generator = BuildingType::GeneratorTile;
constexpr BuildingType Port = BuildingType::AttachmentPort;

// The player's ship in a bare entity, as the build tools see it at the station. The
// turret prices are those of the shipped turret file.
class BuildEdits : public testing::Test
{
protected:
    // The turret list is global, so it is filled before each test and emptied in TearDown; entries
    // left behind would pile up as duplicates in the next test. The numbers feed the cases below:
    // going from the Basic Turret to the Machine Gun costs 200 - 100 = 100 and draws 2 - 1 = 1
    // more energy.
    void SetUp() override
    {
        AddDefinition("Basic Turret", 100.0f, 1);
        AddDefinition("Machine Gun", 200.0f, 2);
        state.buildMode = true;
    }
    void TearDown() override { turretDefinitions.clear(); }

    static void AddDefinition(const std::string& name, float cost, std::int32_t energy)
    {
        // Each definition is allocated on its own, so it keeps its address while the list grows.
        // References that tests take through FindTurretDefinition hold until TearDown clears the
        // list.
        auto definition = std::make_unique<TurretDefinition>();
        definition->name = name;
        definition->cost = cost;
        definition->energyCost = energy;
        turretDefinitions.push_back(std::move(definition));
    }

    // Replaces the ship's tiles and purse; the build state goes back to its defaults with
    // build mode on.
    void Build(const Tiles& tiles, float money, int radius = 50)
    {
        // Assigning a fresh Entity drops the previous case's components while the member keeps its
        // address, so &entity remains the owner that tiles are compared with in every case of a
        // loop.
        entity = Entity{};
        Ship ship;
        for (const PlannedTile& planned : tiles)
        {
            Building& tile = ship.buildings[planned.cell];
            tile.type = planned.type;
            // Tiles start at full health. at() throws for a type that has no health entry, so a
            // gap in that table stops the test here and not in some later comparison.
            tile.health = buildingHealth.at(planned.type);
            tile.owner = &entity;
            if (planned.turret != nullptr)
            {
                tile.turret = std::make_unique<TurretInstance>();
                // Gives the new instance its definition by name; Layout reads that name back and
                // prints it after the plus sign.
                FindTurret(*tile.turret, planned.turret);
            }
        }
        entity.AddComponent(ship);
        PlayerShipController controller;
        controller.money = money;
        controller.buildRadius = radius;
        entity.AddComponent(controller);
        // Only these fields are reset. mirror, planMode and plan keep their values from one Build
        // to the next, so a test that needs them sets them itself after Build. They cannot leak
        // into another test, since gtest makes a new fixture object for each one.
        state.buildMode = true;
        state.freeBuild = false;
        // The pencil and the fill place this type, so what they cost in the cases is a multiple of
        // the shield's price.
        state.selectedBuildingType = Shield;
        state.selection.clear();
        // Restarting the count lets each case of a loop expect its own number of snapshots.
        snapshots = 0;
    }

    // A target that counts its snapshots and checks each is taken before anything changed.
    BuildTarget Target()
    {
        // Build must have run first: the result of Of is dereferenced at once, and it is made from
        // the entity that Build equips with a ship and a controller.
        BuildTarget target = *BuildTarget::Of(entity, state);
        // An edit calls this hook before its first change, once per target. It compares the live
        // ship and purse with the values saved below, so an edit that took money or touched a tile
        // before its snapshot fails here. The saved values belong to the fixture, not to the
        // target: a later Target() call replaces them for older targets too.
        target.beforeChange = [this]
        {
            ++snapshots;
            EXPECT_EQ(Layout(), layoutBefore) << "the snapshot must see the ship before the change";
            EXPECT_EQ(Money(), moneyBefore) << "the snapshot must see the purse before the change";
        };
        layoutBefore = Layout();
        moneyBefore = Money();
        return target;
    }

    // Fetch this again after Build, which replaces the entity's components; a reference from
    // before then no longer belongs to the current ship.
    Ship& ShipTiles() { return *entity.GetComponent<Ship>(); }
    float Money() { return entity.GetComponent<PlayerShipController>()->money; }

    // "x,y Kind[+Turret]" per tile in column order, so a failure shows the whole ship.
    std::string Layout()
    {
        // The tiles are gathered as pointers and sorted by x and then y, so the text does not
        // depend on the order in which the container yields them. Each tile ends in a semicolon
        // and a space, the last one included, and expected strings need that ending as well.
        std::vector<std::pair<Vec2i, const Building*>> tiles;
        for (const auto& [cell, tile] : ShipTiles().buildings)
            tiles.emplace_back(cell, &tile);
        std::sort(tiles.begin(), tiles.end(),
                  [](const auto& a, const auto& b) { return TileLess{}(a.first, b.first); });
        std::string text;
        for (const auto& [cell, tile] : tiles)
        {
            text += std::to_string(cell.x) + "," + std::to_string(cell.y) + " " + BuildingTypeName(tile->type);
            // A turret without a definition prints as a question mark, so a failed lookup shows up
            // in the text instead of dereferencing null.
            if (tile->turret != nullptr)
                text += "+" + (tile->turret->definition != nullptr ? tile->turret->definition->name : "?");
            text += "; ";
        }
        return text;
    }

    Entity entity;
    BuildState state;
    // Hook calls since the last Build. An edit that changes something adds one per target, and an
    // edit that is denied or ignored adds none.
    int snapshots = 0;
    std::string layoutBefore;
    float moneyBefore = 0.0f;
};

// Turns a result into text so that a failed check prints a word. EXPECT_EQ compares the addresses
// of two const char* values, which works here because both sides go through this function and
// equal results leave by the same return line. Comparing with a literal written in a test would
// need EXPECT_STREQ.
const char* Name(EditResult result)
{
    switch (result)
    {
    case EditResult::Ignored: return "Ignored";
    case EditResult::Denied: return "Denied";
    case EditResult::Done: return "Done";
    }
    return "?";
}
}

TEST(BuildSelection, CellsBetweenRunXAscendingThenYDescendingFromEitherCorner)
{
    // Both corners belong to the rectangle, so x from 0 to 2 and y from 1 down to 0 give 3 * 2 = 6
    // cells. The order is part of the contract: swapping the corners must produce the same list,
    // not its reverse.
    const std::vector<Vec2i> expected{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}};
    EXPECT_EQ(CellsBetween({0, 1}, {2, 0}), expected);
    EXPECT_EQ(CellsBetween({2, 0}, {0, 1}), expected);
    // Equal corners select exactly one cell, not an empty list.
    EXPECT_EQ(CellsBetween({-3, 4}, {-3, 4}), (std::vector<Vec2i>{{-3, 4}}));
}

TEST_F(BuildEdits, PencilPlacesWhileThePurseLastsAndDeniesTheRest)
{
    // A row of seven tiles from x = -3 to 3, so each cell tried above it at y = 1 touches the
    // ship. Only the purse can then be the reason for a refusal.
    Tiles hull{{{0, 0}, Control}};
    for (int x = -3; x <= 3; ++x)
        if (x != 0)
            hull.push_back({{x, 0}, Cargo});
    Build(hull, 20.0f);
    // With 20 in the purse and shields at 5, the cells at x = -2 to 1 are bought and those at x =
    // 2 and 3 are denied. The fourth purchase spends the last 5, so a purse equal to the price is
    // enough.
    const std::vector<EditResult> expected{EditResult::Done, EditResult::Done,   EditResult::Done,
                                           EditResult::Done, EditResult::Denied, EditResult::Denied};
    for (int i = 0; i < 6; ++i)
    {
        // A new target for every cell makes each placement its own undo step, hence four snapshots
        // for the four tiles placed.
        BuildTarget target = Target();
        EXPECT_EQ(Name(PlaceTile(target, {i - 2, 1})), Name(expected[i])) << "cell " << i + 1 << " of the row";
    }
    EXPECT_FLOAT_EQ(Money(), 0.0f);
    EXPECT_EQ(snapshots, 4);
    ASSERT_EQ(ShipTiles().buildings.size(), 7u + 4u);
    EXPECT_FALSE(ShipTiles().buildings.contains({2, 1}));
    const Building& placed = ShipTiles().buildings.at({1, 1});
    EXPECT_EQ(placed.type, Shield);
    EXPECT_EQ(placed.health, buildingHealth.at(Shield)) << "a new tile starts at full health";
    EXPECT_EQ(placed.owner, &entity);
    EXPECT_EQ(placed.turret, nullptr);
}

TEST_F(BuildEdits, PencilPlacesOnlyInBuildModeWithinTheRadiusBesideTheShip)
{
    // The cases separate two kinds of refusal. Ignored means the cell is no target at all: filled,
    // past the radius, or tried with build mode off. Denied means the cell could take a tile but
    // the ship does not reach it or the purse is short.
    struct Case
    {
        const char* what;
        Vec2i cell;
        EditResult result;
        float money = 20.0f;
        bool buildMode = true;
        bool freeBuild = false;
    };
    // The radius is 2 and counts per axis from (0, 0), so (2, -1) is inside although it lies about
    // 2.24 away in a straight line, while (3, 0) and (0, -3) are out. Both of those touch the
    // hull, so the radius alone rules them out. A shared corner is enough contact: (-1, 1) touches
    // only (0, 0), whereas (-2, 0) touches nothing.
    const Case cases[] = {
        {"an empty cell beside the hull", {-1, 0}, EditResult::Done},
        {"a cell touching the hull only at a corner", {-1, 1}, EditResult::Done},
        {"a cell on the radius itself", {2, -1}, EditResult::Done},
        {"a cell two steps from every tile", {-2, 0}, EditResult::Denied},
        {"a purse a little short of the price", {-1, 0}, EditResult::Denied, 4.99f},
        {"the developer editor with an empty purse", {-1, 0}, EditResult::Done, 0.0f, true, true},
        {"a cell beside the hull but past the radius", {3, 0}, EditResult::Ignored},
        {"a cell past the radius on the negative side", {0, -3}, EditResult::Ignored},
        {"a filled cell", {1, 0}, EditResult::Ignored},
        {"an empty cell with build mode off", {-1, 0}, EditResult::Ignored, 20.0f, false},
    };
    for (const Case& c : cases)
    {
        Build({{{0, 0}, Control}, {{1, 0}, Cargo}, {{2, 0}, Cargo}, {{0, -2}, Cargo}, {{0, -1}, Cargo}}, c.money, 2);
        // The modes are set after Build, which would otherwise put them back.
        state.buildMode = c.buildMode;
        state.freeBuild = c.freeBuild;
        BuildTarget target = Target();
        const std::string before = Layout();
        EXPECT_EQ(Name(PlaceTile(target, c.cell)), Name(c.result)) << c.what;
        const bool done = c.result == EditResult::Done;
        // A refused edit must leave the purse whole, and the developer editor places for nothing,
        // so a price is expected only for a paid success.
        const float price = done && !c.freeBuild ? buildingCosts.at(Shield) : 0.0f;
        EXPECT_FLOAT_EQ(Money(), c.money - price) << c.what;
        EXPECT_EQ(ShipTiles().buildings.size(), done ? 6u : 5u) << c.what;
        EXPECT_EQ(snapshots, done ? 1 : 0) << c.what;
        if (!done)
        {
            EXPECT_EQ(Layout(), before) << c.what;
        }
    }
}

TEST_F(BuildEdits, ErasingRefundsTheTileWithItsTurretButNeverTheControlRoom)
{
    struct Case
    {
        const char* what;
        Vec2i cell;
        EditResult result;
        float refund;
        bool buildMode = true;
        bool freeBuild = false;
    };
    // The port pays back 40 for itself and 100 for its turret, and the cargo tile 10. The control
    // room is denied, not ignored, because there is a tile in that cell. The last case has build
    // mode off and free build on, which shows that free build alone is enough to erase.
    const Case cases[] = {
        {"a port with a basic turret", {1, 0}, EditResult::Done, 140.0f},
        {"a cargo tile", {-1, 0}, EditResult::Done, 10.0f},
        {"the control room", {0, 0}, EditResult::Denied, 0.0f},
        {"an empty cell", {5, 5}, EditResult::Ignored, 0.0f},
        {"a tile with build mode off", {1, 0}, EditResult::Ignored, 0.0f, false},
        {"a tile in the developer editor, which refunds nothing", {1, 0}, EditResult::Done, 0.0f, false, true},
    };
    for (const Case& c : cases)
    {
        Build({{{0, 0}, Control}, {{1, 0}, Port, "Basic Turret"}, {{-1, 0}, Cargo}}, 7.0f);
        state.buildMode = c.buildMode;
        state.freeBuild = c.freeBuild;
        BuildTarget target = Target();
        // Read before erasing, because the check below needs to know whether the cell held a tile
        // to begin with: a filled cell must be empty only after Done, and an empty one must stay
        // empty.
        const bool filled = ShipTiles().buildings.contains(c.cell);
        EXPECT_EQ(Name(EraseTile(target, c.cell)), Name(c.result)) << c.what;
        const bool done = c.result == EditResult::Done;
        EXPECT_FLOAT_EQ(Money(), 7.0f + c.refund) << c.what;
        EXPECT_EQ(ShipTiles().buildings.contains(c.cell), filled && !done) << c.what;
        EXPECT_EQ(ShipTiles().buildings.size(), done ? 2u : 3u) << c.what;
        EXPECT_EQ(snapshots, done ? 1 : 0) << c.what;
    }
}

TEST_F(BuildEdits, FillNeedsThePriceOfEverySelectedCellButPaysOnlyForTheEmptyOnes)
{
    const float cost = buildingCosts.at(Shield);
    struct Case
    {
        const char* what;
        float money;
        EditResult result;
    };
    // The selection holds 3 * 3 = 9 cells, two of them filled. A purse of 45 passes the check for
    // nine prices, pays 7 * 5 = 35 and keeps 10. A purse of 40 would cover the seven tiles but
    // fails the check, and then not even a part of the selection is filled.
    const Case cases[] = {
        {"a purse holding nine prices fills the seven empty cells", 9.0f * cost, EditResult::Done},
        {"a purse holding eight prices fills nothing", 8.0f * cost, EditResult::Denied},
    };
    for (const Case& c : cases)
    {
        const Tiles ship{{{0, 0}, Control}, {{1, 0}, Cargo}};
        Build(ship, c.money);
        state.selection = CellsBetween({-1, 1}, {1, -1});
        BuildTarget target = Target();
        const std::string before = Layout();
        EXPECT_EQ(Name(FillSelection(target)), Name(c.result)) << c.what;
        if (c.result == EditResult::Done)
        {
            EXPECT_FLOAT_EQ(Money(), c.money - 7.0f * cost) << c.what;
            EXPECT_EQ(Layout(), "-1,-1 ShieldingTile; -1,0 ShieldingTile; -1,1 ShieldingTile; 0,-1 ShieldingTile; "
                                "0,0 ControlRoom; 0,1 ShieldingTile; 1,-1 ShieldingTile; 1,0 CargoTile; "
                                "1,1 ShieldingTile; ")
                << c.what;
            EXPECT_EQ(snapshots, 1) << c.what;
        }
        else
        {
            EXPECT_FLOAT_EQ(Money(), c.money) << c.what;
            EXPECT_EQ(Layout(), before) << c.what;
            EXPECT_EQ(snapshots, 0) << c.what;
        }
    }
}

TEST_F(BuildEdits, DeleteRefundsEverySelectedTileButTheControlRoom)
{
    Build({{{0, 0}, Control}, {{1, 0}, Port, "Basic Turret"}, {{0, 1}, Cargo}, {{3, 3}, Cargo}}, 0.0f);
    // The square takes in the control room, the port and one cargo tile. The cargo at (3, 3) lies
    // outside it and has to survive, which shows that the delete keeps to the selection.
    state.selection = CellsBetween({-1, -1}, {1, 1});
    BuildTarget target = Target();
    EXPECT_EQ(DeleteSelection(target), EditResult::Done);
    EXPECT_FLOAT_EQ(Money(), 140.0f + 10.0f);
    EXPECT_EQ(Layout(), "0,0 ControlRoom; 3,3 CargoTile; ");
    EXPECT_EQ(snapshots, 1);

    // A new target saves the reduced ship and the refunded purse as its baseline. Only the control
    // room is left in the square, so the second delete must report Ignored and the count stays at
    // 1.
    BuildTarget again = Target();
    EXPECT_EQ(DeleteSelection(again), EditResult::Ignored) << "nothing left to delete";
    EXPECT_EQ(snapshots, 1);
}

TEST_F(BuildEdits, MoveShiftsTheSelectedTilesAndSellsWhatCannotLand)
{
    // Every tile in the selection meets one of three ends: it moves, it stays because it is the
    // control room or its target is past the radius, or it is sold because its target cell is
    // still held by a tile that stays. The refund covers the sold tiles only.
    struct Case
    {
        const char* what;
        Tiles ship;
        Vec2i from, to; // the selection's corners
        Vec2i offset;
        EditResult result;
        std::string layout;
        float refund = 0.0f;
        int radius = 50;
    };
    // In the first case with radius 2, all four tiles are selected and shifted by (1, 0). The
    // cargo at (2, 0) would land on (3, 0), past the radius, so it stays. The shield from (1, 0)
    // then finds (2, 0) taken and is sold for 5, while the generator goes from (0, 1) to (1, 1).
    // In the row cases, cells the selection leaves count as free: moved right, the cargo lands on
    // (2, 0), which the shield has just left.
    const Case cases[] = {
        {"the control room stays while the rest of the selection moves",
         {{{0, 0}, Control}, {{0, 1}, Cargo}, {{1, 1}, Port, "Basic Turret"}},
         {0, 0},
         {1, 1},
         {0, 1},
         EditResult::Done,
         "0,0 ControlRoom; 0,2 CargoTile; 1,2 AttachmentPort+Basic Turret; "},
        {"a tile sent onto the control room is sold with its turret",
         {{{0, 0}, Control}, {{-1, 0}, Port, "Basic Turret"}, {{-1, 1}, Cargo}},
         {-1, 1},
         {-1, 0},
         {1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 0,1 CargoTile; ",
         140.0f},
        {"a row moved along itself lands whole in cells its own tiles left",
         {{{0, 0}, Control}, {{1, 0}, Cargo}, {{2, 0}, Shield}, {{3, 0}, Generator}},
         {1, 0},
         {3, 0},
         {1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 2,0 CargoTile; 3,0 ShieldingTile; 4,0 GeneratorTile; "},
        {"a row moved back onto the control room loses only its first tile",
         {{{0, 0}, Control}, {{1, 0}, Cargo}, {{2, 0}, Shield}, {{3, 0}, Generator}},
         {1, 0},
         {3, 0},
         {-1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 1,0 ShieldingTile; 2,0 GeneratorTile; ",
         10.0f},
        {"a tile arriving on an unselected tile is sold at its own price and the other stays",
         {{{0, 0}, Control}, {{0, 1}, Port, "Basic Turret"}, {{1, 1}, Cargo}},
         {0, 1},
         {0, 1},
         {1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 1,1 CargoTile; ",
         140.0f},
        {"a tile whose target is past the radius stays, and one arriving on it is sold",
         {{{0, 0}, Control}, {{1, 0}, Shield}, {{2, 0}, Cargo}, {{0, 1}, Generator}},
         {0, 1},
         {2, 0},
         {1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 1,1 GeneratorTile; 2,0 CargoTile; ",
         5.0f,
         2},
        {"a selection whose every target is past the radius changes nothing",
         {{{0, 0}, Control}, {{1, 0}, Shield}, {{2, 0}, Cargo}},
         {2, 0},
         {2, 0},
         {1, 0},
         EditResult::Ignored,
         "0,0 ControlRoom; 1,0 ShieldingTile; 2,0 CargoTile; ",
         0.0f,
         2},
        {"a selection holding only the control room changes nothing",
         {{{0, 0}, Control}, {{1, 0}, Shield}},
         {0, 0},
         {0, 0},
         {0, 1},
         EditResult::Ignored,
         "0,0 ControlRoom; 1,0 ShieldingTile; "},
        {"a move by nothing changes nothing",
         {{{0, 0}, Control}, {{1, 0}, Shield}},
         {1, 0},
         {1, 0},
         {0, 0},
         EditResult::Ignored,
         "0,0 ControlRoom; 1,0 ShieldingTile; "},
    };
    for (const Case& c : cases)
    {
        // A purse of 3 instead of 0 also shows that the refund is added to the money and does not
        // replace it.
        Build(c.ship, 3.0f, c.radius);
        state.selection = CellsBetween(c.from, c.to);
        BuildTarget target = Target();
        EXPECT_EQ(Name(MoveSelection(target, c.offset)), Name(c.result)) << c.what;
        EXPECT_EQ(Layout(), c.layout) << c.what;
        EXPECT_FLOAT_EQ(Money(), 3.0f + c.refund) << c.what;
        EXPECT_EQ(snapshots, c.result == EditResult::Done ? 1 : 0) << c.what;
        // Tiles that moved must still point to the entity that holds them, as must those that
        // stayed.
        for (const auto& [cell, tile] : ShipTiles().buildings)
            EXPECT_EQ(tile.owner, &entity) << c.what;
    }
}

TEST_F(BuildEdits, MovedPortsKeepTheirTurretsTiming)
{
    Build({{{0, 0}, Control}, {{1, 0}, Port, "Basic Turret"}}, 0.0f);
    TurretInstance& turret = *ShipTiles().buildings.at({1, 0}).turret;
    // These values are copied and never calculated with, so the checks after the move can ask for
    // exact equality.
    turret.rotation = 1.25f;
    turret.timeUntilNext = 0.5f;
    state.selection = {{1, 0}};
    BuildTarget target = Target();
    ASSERT_EQ(MoveSelection(target, {0, 1}), EditResult::Done);
    // The tile is looked up again at its new cell, since the reference taken above was bound to
    // the turret before the move.
    const Building& moved = ShipTiles().buildings.at({1, 1});
    ASSERT_NE(moved.turret, nullptr);
    EXPECT_EQ(moved.turret->rotation, 1.25f) << "a move carries the turret as it was, not a new one";
    EXPECT_EQ(moved.turret->timeUntilNext, 0.5f);
}

// Unlike a move, a paste sells nothing: a copy that meets a filled cell, the control room's own
// copy and a copy past the radius are simply left out, without a charge.
TEST_F(BuildEdits, PasteCopiesIntoEmptyCellsOnlyAndPaysForEachCopy)
{
    struct Case
    {
        const char* what;
        Tiles ship;
        Vec2i from, to; // the selection's corners
        Vec2i offset;
        EditResult result;
        std::string layout;
        float price;
        int radius = 50;
    };
    // In the first case a column of three is shifted by (1, 0). The cargo's copy meets the
    // generator at (1, 1), the control room is skipped so (1, 0) stays empty, and only the
    // shield's copy lands, for 5. In the second, the copy at (2, 0) lies inside the selection; if
    // it were read as a source too, another cargo tile would appear at (3, 0) and the price would
    // be 20.
    const Case cases[] = {
        {"over filled cells only the empty ones receive a copy",
         {{{0, 0}, Control}, {{0, 1}, Cargo}, {{0, -1}, Shield}, {{1, 1}, Generator}},
         {0, 1},
         {0, -1},
         {1, 0},
         EditResult::Done,
         "0,-1 ShieldingTile; 0,0 ControlRoom; 0,1 CargoTile; 1,-1 ShieldingTile; 1,1 GeneratorTile; ",
         5.0f},
        {"a copy landing inside the selection is not copied again",
         {{{0, 0}, Control}, {{1, 0}, Cargo}},
         {1, 0},
         {3, 0},
         {1, 0},
         EditResult::Done,
         "0,0 ControlRoom; 1,0 CargoTile; 2,0 CargoTile; ",
         10.0f},
        {"a port is copied with its turret and paid for with it",
         {{{0, 0}, Control}, {{1, 0}, Port, "Basic Turret"}},
         {1, 0},
         {1, 0},
         {0, 1},
         EditResult::Done,
         "0,0 ControlRoom; 1,0 AttachmentPort+Basic Turret; 1,1 AttachmentPort+Basic Turret; ",
         140.0f},
        {"the control room is never copied",
         {{{0, 0}, Control}},
         {0, 0},
         {0, 0},
         {0, 1},
         EditResult::Ignored,
         "0,0 ControlRoom; ",
         0.0f},
        {"a copy past the radius is dropped",
         {{{0, 0}, Control}, {{1, 0}, Shield}, {{2, 0}, Cargo}},
         {2, 0},
         {2, 0},
         {1, 0},
         EditResult::Ignored,
         "0,0 ControlRoom; 1,0 ShieldingTile; 2,0 CargoTile; ",
         0.0f,
         2},
    };
    for (const Case& c : cases)
    {
        // A purse of 500 covers the dearest case, 140, so money never decides a result here.
        Build(c.ship, 500.0f, c.radius);
        state.selection = CellsBetween(c.from, c.to);
        BuildTarget target = Target();
        EXPECT_EQ(Name(PasteSelection(target, c.offset)), Name(c.result)) << c.what;
        EXPECT_EQ(Layout(), c.layout) << c.what;
        EXPECT_FLOAT_EQ(Money(), 500.0f - c.price) << c.what;
        EXPECT_EQ(snapshots, c.result == EditResult::Done ? 1 : 0) << c.what;
    }
}

TEST_F(BuildEdits, APastedTurretIsAnInstanceOfItsOwn)
{
    Build({{{0, 0}, Control}, {{1, 0}, Port, "Basic Turret"}}, 500.0f);
    state.selection = {{1, 0}};
    BuildTarget target = Target();
    ASSERT_EQ(PasteSelection(target, {0, 1}), EditResult::Done);
    const Building& original = ShipTiles().buildings.at({1, 0});
    const Building& copy = ShipTiles().buildings.at({1, 1});
    ASSERT_NE(copy.turret, nullptr);
    // The two ports share one definition but not one instance, so aiming or firing one turret
    // cannot change the state of the other.
    EXPECT_NE(copy.turret.get(), original.turret.get());
    EXPECT_EQ(copy.turret->definition, original.turret->definition);
    EXPECT_EQ(copy.owner, &entity);
}

TEST_F(BuildEdits, SwapCostIsTheDifferenceToTheMountedTurret)
{
    TurretDefinition& basic = *FindTurretDefinition("Basic Turret");
    TurretDefinition& machineGun = *FindTurretDefinition("Machine Gun");
    struct Case
    {
        const char* what;
        const char* mounted;
        TurretDefinition& buying;
        float cost;
        int energy;
    };
    // Both numbers are the new turret's value minus that of the mounted one, with an empty port
    // counting as zero. From the Machine Gun back to the Basic Turret that gives 100 - 200 = -100
    // and 1 - 2 = -1: negative values hand money and energy back.
    const Case cases[] = {
        {"an empty port pays the full price", nullptr, basic, 100.0f, 1},
        {"an upgrade pays the difference", "Basic Turret", machineGun, 100.0f, 1},
        {"a downgrade is paid back the difference", "Machine Gun", basic, -100.0f, -1},
        {"the same turret again costs nothing", "Basic Turret", basic, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        // A lone tile is enough, because the swap price depends only on the port and the turret
        // being bought, not on a ship or a purse.
        Building port;
        port.type = Port;
        if (c.mounted != nullptr)
        {
            port.turret = std::make_unique<TurretInstance>();
            FindTurret(*port.turret, c.mounted);
        }
        const TurretSwap swap = SwapCost(port, c.buying);
        EXPECT_FLOAT_EQ(swap.cost, c.cost) << c.what;
        EXPECT_EQ(swap.energy, c.energy) << c.what;
    }
}

// Price and energy are both judged by the difference to the mounted turret, and either one alone
// can deny the mount. A cell without a port is ignored, however much money there is.
TEST_F(BuildEdits, MountingDemandsThePriceAndTheSpareEnergyOnAPort)
{
    struct Case
    {
        const char* what;
        const char* mounted; // on the port at (1, 0)
        const char* buying;
        int generators; // each gives one energy
        float money;
        EditResult result;
        float paid;
        Vec2i cell = {1, 0};
        bool free = false;
    };
    // With two generators and a Basic Turret drawing 1, one energy is spare, which is just the
    // extra draw of the Machine Gun. With one generator nothing is spare, so the same upgrade is
    // denied even with 500 in the purse. The downgrade works from an empty purse because its price
    // is -100, which leaves 100.
    const Case cases[] = {
        {"an empty port with the price and one energy", nullptr, "Basic Turret", 1, 100.0f, EditResult::Done, 100.0f},
        {"an empty port a little short of the price", nullptr, "Basic Turret", 1, 99.9f, EditResult::Denied, 0.0f},
        {"an empty port without spare energy", nullptr, "Basic Turret", 0, 500.0f, EditResult::Denied, 0.0f},
        {"an upgrade paying the difference, with the energy the old turret freed", "Basic Turret", "Machine Gun", 2,
         100.0f, EditResult::Done, 100.0f},
        {"an upgrade whose extra draw exceeds the spare energy", "Basic Turret", "Machine Gun", 1, 500.0f,
         EditResult::Denied, 0.0f},
        {"a downgrade is paid back", "Machine Gun", "Basic Turret", 2, 0.0f, EditResult::Done, -100.0f},
        {"the developer list mounts without price or energy",
         nullptr,
         "Machine Gun",
         0,
         0.0f,
         EditResult::Done,
         0.0f,
         {1, 0},
         true},
        {"a cargo tile", nullptr, "Basic Turret", 1, 500.0f, EditResult::Ignored, 0.0f, {-1, 0}},
        {"an empty cell", nullptr, "Basic Turret", 1, 500.0f, EditResult::Ignored, 0.0f, {4, 4}},
    };
    for (const Case& c : cases)
    {
        Tiles ship{{{0, 0}, Control}, {{1, 0}, Port, c.mounted}, {{-1, 0}, Cargo}};
        // The generators stand in a row at y = 1, clear of the port and the cargo tile at y = 0.
        for (int i = 0; i < c.generators; ++i)
            ship.push_back({{i, 1}, Generator});
        Build(ship, c.money);
        const std::string before = Layout();
        BuildTarget target = Target();
        TurretDefinition& buying = *FindTurretDefinition(c.buying);
        EXPECT_EQ(Name(MountTurret(target, c.cell, buying, c.free)), Name(c.result)) << c.what;
        EXPECT_FLOAT_EQ(Money(), c.money - c.paid) << c.what;
        if (c.result == EditResult::Done)
        {
            const Building& port = ShipTiles().buildings.at(c.cell);
            // ASSERT ends the whole test, since the next line dereferences the turret.
            ASSERT_NE(port.turret, nullptr) << c.what;
            // Compares addresses, so the port must point to the definition in the list and not to
            // a copy of it.
            EXPECT_EQ(port.turret->definition, &buying) << c.what;
            EXPECT_EQ(snapshots, 1) << c.what;
        }
        else
        {
            EXPECT_EQ(Layout(), before) << c.what;
            EXPECT_EQ(snapshots, 0) << c.what;
        }
    }
}

TEST_F(BuildEdits, OneTargetSnapshotsOnceHoweverManyChangesItMakes)
{
    Build({{{0, 0}, Control}}, 100.0f);
    // One target stands for one stroke of the tool. Three tiles placed and one erased through it
    // stay a single undo step, whereas a target per cell would make four.
    BuildTarget stroke = Target();
    for (int x = 1; x <= 3; ++x)
        ASSERT_EQ(PlaceTile(stroke, {x, 0}), EditResult::Done);
    ASSERT_EQ(EraseTile(stroke, {3, 0}), EditResult::Done);
    EXPECT_EQ(snapshots, 1);

    Build({{{0, 0}, Control}}, 100.0f);
    // Two columns of three cells touch the control room's right side, and 6 * 5 = 30 is well
    // within the purse.
    state.selection = CellsBetween({1, 1}, {2, -1});
    BuildTarget fill = Target();
    ASSERT_EQ(FillSelection(fill), EditResult::Done);
    EXPECT_EQ(snapshots, 1) << "six cells filled by one action";
}

// A snapshot for an edit that does nothing would leave an undo step with no visible effect. The
// check accepts both Ignored and Denied, since only Done promises a change.
TEST_F(BuildEdits, ActionsThatChangeNothingTakeNoSnapshot)
{
    struct Case
    {
        const char* what;
        std::function<EditResult(BuildTarget&)> act;
    };
    // Some of these set the selection after the target was made, so the edits must see the live
    // state through the target. The Machine Gun costs 200 against a purse of 150, and the ship has
    // no generator to power it either.
    const Case cases[] = {
        {"a pencil on a filled cell",
         [](BuildTarget& t) {
             return PlaceTile(t, {1, 0});
         }},
        {"a pencil far from the ship",
         [](BuildTarget& t) {
             return PlaceTile(t, {9, 9});
         }},
        {"an eraser on the control room",
         [](BuildTarget& t) {
             return EraseTile(t, {0, 0});
         }},
        {"a fill over a full selection",
         [this](BuildTarget& t)
         {
             state.selection = CellsBetween({0, 0}, {1, 0});
             return FillSelection(t);
         }},
        {"a delete over empty cells and the control room",
         [this](BuildTarget& t)
         {
             state.selection = CellsBetween({0, 0}, {-2, -2});
             return DeleteSelection(t);
         }},
        {"a paste onto filled cells",
         [this](BuildTarget& t)
         {
             state.selection = {{1, 0}};
             return PasteSelection(t, {-1, 0});
         }},
        {"a mount on a cargo tile",
         [](BuildTarget& t) {
             return MountTurret(t, {1, 0}, *FindTurretDefinition("Basic Turret"));
         }},
        {"an unaffordable mount",
         [](BuildTarget& t) {
             return MountTurret(t, {0, 1}, *FindTurretDefinition("Machine Gun"));
         }},
    };
    for (const Case& c : cases)
    {
        Build({{{0, 0}, Control}, {{1, 0}, Cargo}, {{0, 1}, Port}}, 150.0f);
        const std::string before = Layout();
        BuildTarget target = Target();
        EXPECT_NE(c.act(target), EditResult::Done) << c.what;
        EXPECT_EQ(snapshots, 0) << c.what;
        // The flag on the target has to agree with the hook: no snapshot taken, nothing marked as
        // changed.
        EXPECT_FALSE(target.changed) << c.what;
        EXPECT_EQ(Layout(), before) << c.what;
        EXPECT_FLOAT_EQ(Money(), 150.0f) << c.what;
    }
}

// Mirror mode makes each edit again across the control room's column: paid for twice, in
// the one snapshot of its target, and refused where the mirror cell is not allowed.
TEST_F(BuildEdits, MirrorModeMakesEachEditAgainAcrossTheControlRoom)
{
    const float shield = buildingCosts.at(Shield);
    struct Case
    {
        const char* what;
        Tiles ship;
        std::function<MirroredEdit(BuildTarget&)> act;
        std::string expected; // the layout after the edit
        float spent;          // what the purse paid (negative: what it got back)
        bool refused;
        int radius = 50;
    };
    // A cell at x mirrors to twice the control room's x minus x. With the control room at x = 2,
    // cell 1 mirrors to 3, past the radius of 2, so the first half is kept and the other refused.
    // In the last case the cargo from (1, 1) arrives on the unselected cargo at (-1, 1) and is
    // sold for 10, as in a plain move, and no mirrored move follows.
    const std::vector<Case> cases = {
        {"a pencil cell",
         {{{0, 0}, Control}},
         [](BuildTarget& t) {
             return PlaceMirrored(t, {1, 0});
         },
         "-1,0 ShieldingTile; 0,0 ControlRoom; 1,0 ShieldingTile; ",
         2.0f * shield,
         false},
        {"a pencil cell on the axis has no other half",
         {{{0, 0}, Control}},
         [](BuildTarget& t) {
             return PlaceMirrored(t, {0, 1});
         },
         "0,0 ControlRoom; 0,1 ShieldingTile; ",
         shield,
         false},
        {"an erased cell",
         {{{0, 0}, Control}, {{1, 0}, Cargo}, {{-1, 0}, Cargo}},
         [](BuildTarget& t) {
             return EraseMirrored(t, {-1, 0});
         },
         "0,0 ControlRoom; ",
         -2.0f * buildingCosts.at(Cargo),
         false},
        {"a rectangle",
         {{{0, 0}, Control}},
         [this](BuildTarget& t)
         {
             state.selection = CellsBetween({1, 0}, {2, 1});
             return FillMirrored(t);
         },
         "-2,0 ShieldingTile; -2,1 ShieldingTile; -1,0 ShieldingTile; -1,1 ShieldingTile; 0,0 ControlRoom; "
         "1,0 ShieldingTile; 1,1 ShieldingTile; 2,0 ShieldingTile; 2,1 ShieldingTile; ",
         8.0f * shield,
         false},
        {"a turret on a port and its mirror",
         {{{0, 0}, Control}, {{1, 0}, Port}, {{-1, 0}, Port}, {{0, 1}, Generator}, {{0, -1}, Generator}},
         [](BuildTarget& t) {
             return MountMirrored(t, {1, 0}, *FindTurretDefinition("Basic Turret"));
         },
         "-1,0 AttachmentPort+Basic Turret; 0,-1 GeneratorTile; 0,0 ControlRoom; 0,1 GeneratorTile; "
         "1,0 AttachmentPort+Basic Turret; ",
         200.0f,
         false},
        {"a turret whose mirror cell is no port",
         {{{0, 0}, Control}, {{1, 0}, Port}, {{-1, 0}, Cargo}, {{0, 1}, Generator}},
         [](BuildTarget& t) {
             return MountMirrored(t, {1, 0}, *FindTurretDefinition("Basic Turret"));
         },
         "-1,0 CargoTile; 0,0 ControlRoom; 0,1 GeneratorTile; 1,0 AttachmentPort+Basic Turret; ",
         100.0f,
         true},
        // The control room off the middle: the radius (around the middle) ends on one side.
        {"a mirror cell outside the radius",
         {{{2, 0}, Control}},
         [](BuildTarget& t) {
             return PlaceMirrored(t, {1, 0});
         },
         "1,0 ShieldingTile; 2,0 ControlRoom; ",
         shield,
         true,
         2},
        {"a move carries its mirror the other way",
         {{{0, 0}, Control}, {{2, 0}, Cargo}, {{-2, 0}, Cargo}},
         [this](BuildTarget& t)
         {
             state.selection = {{2, 0}};
             return MoveMirrored(t, {1, 1});
         },
         "-3,1 CargoTile; 0,0 ControlRoom; 3,1 CargoTile; ",
         0.0f,
         false},
        {"a move whose halves would meet moves only the first",
         {{{0, 0}, Control}, {{1, 1}, Cargo}, {{-1, 1}, Cargo}},
         [this](BuildTarget& t)
         {
             state.selection = {{1, 1}};
             return MoveMirrored(t, {-2, 0});
         },
         "-1,1 CargoTile; 0,0 ControlRoom; ",
         -buildingCosts.at(Cargo),
         true},
    };
    for (const Case& c : cases)
    {
        Build(c.ship, 1000.0f, c.radius);
        // Set after Build, and needed for the second half: with it off, the same functions make
        // the edit once.
        state.mirror = true;
        BuildTarget target = Target();
        const MirroredEdit edit = c.act(target);
        // The result speaks for the first half, so it is Done even where the mirror was refused;
        // that refusal is reported only through mirrorRefused.
        EXPECT_EQ(edit.result, EditResult::Done) << c.what;
        EXPECT_EQ(edit.mirrorRefused, c.refused) << c.what;
        EXPECT_EQ(Layout(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(1000.0f - Money(), c.spent) << c.what;
        EXPECT_EQ(snapshots, 1) << c.what << ": both halves are one undo step";
    }
}

TEST_F(BuildEdits, WithoutMirrorModeAnEditIsMadeOnce)
{
    Build({{{0, 0}, Control}}, 1000.0f);
    // mirror is left at its default here, so the mirrored call must act like a plain one and leave
    // (-1, 0) empty.
    BuildTarget target = Target();
    const MirroredEdit edit = PlaceMirrored(target, {1, 0});
    EXPECT_EQ(edit.result, EditResult::Done);
    EXPECT_EQ(Layout(), "0,0 ControlRoom; 1,0 ShieldingTile; ");
}

// A turret aimed at the station in mirror mode turns its twin across the axis the other way;
// a twin being aimed itself, or a turret without a twin, is left alone.
TEST_F(BuildEdits, AnAimedTurretTurnsItsTwinTheOtherWay)
{
    Build({{{0, 0}, Control},
           {{2, 1}, Port, "Basic Turret"},
           {{-2, 1}, Port, "Basic Turret"},
           {{1, 2}, Port, "Basic Turret"}},
          1000.0f);
    Ship& ship = ShipTiles();
    TurretInstance& aimed = *ship.buildings.at({2, 1}).turret;
    // followsCursor marks the turret being aimed. The turret at (-2, 1) does not have it set here,
    // so it is the one that gets turned.
    aimed.followsCursor = true;
    aimed.rotation = 0.6f;
    ship.buildings.at({1, 2}).turret->followsCursor = true;
    ship.buildings.at({1, 2}).turret->rotation = 1.1f;
    MirrorTurretAims(ship);
    const TurretInstance& twin = *ship.buildings.at({-2, 1}).turret;
    // The twin gets the negated angle both as its current rotation and as its rest rotation.
    EXPECT_FLOAT_EQ(twin.rotation, -0.6f);
    EXPECT_FLOAT_EQ(twin.restRotation, -0.6f);
    EXPECT_FLOAT_EQ(aimed.rotation, 0.6f) << "the aimed turret keeps its own aim";
    EXPECT_FLOAT_EQ(ship.buildings.at({1, 2}).turret->rotation, 1.1f) << "no twin at -1,2";
}

// In plan mode the tools draw on the plan: free, never on the ship, and undone with it.
TEST_F(BuildEdits, PlanModeDrawsAFreePlanBesideTheShip)
{
    Build({{{0, 0}, Control}, {{1, 0}, Cargo}}, 100.0f);
    state.planMode = true;
    // One target serves every edit up to the JSON-free undo check below, and the ship and purse
    // must stay as saved throughout.
    BuildTarget target = Target();
    EXPECT_EQ(PlaceTile(target, {2, 0}), EditResult::Done);
    EXPECT_EQ(PlaceTile(target, {5, 5}), EditResult::Done) << "a plan need not touch the ship";
    EXPECT_EQ(PlaceTile(target, {1, 0}), EditResult::Ignored) << "a cell the ship holds";
    EXPECT_EQ(PlaceTile(target, {60, 0}), EditResult::Ignored) << "outside the radius";
    // Four cells, which with (2, 0) and (5, 5) make the six planned tiles counted below. The
    // selection stays set, so the later move is ignored although it covers planned tiles.
    state.selection = CellsBetween({3, 1}, {4, 0});
    EXPECT_EQ(FillSelection(target), EditResult::Done);
    EXPECT_EQ(Layout(), "0,0 ControlRoom; 1,0 CargoTile; ") << "the ship is as it was";
    EXPECT_FLOAT_EQ(Money(), 100.0f) << "a plan costs nothing";
    EXPECT_EQ(state.plan.size(), 6u);
    EXPECT_EQ(EraseTile(target, {5, 5}), EditResult::Done);
    EXPECT_EQ(EraseTile(target, {1, 0}), EditResult::Ignored) << "erasing in plan mode leaves the ship alone";
    EXPECT_EQ(MoveSelection(target, {0, 1}), EditResult::Ignored);
    EXPECT_EQ(state.plan.size(), 5u);

    // The plan goes into the snapshot and comes back with an undo.
    UndoHistory history;
    // Take receives the plan next to the entity because the plan lives in the build state and not
    // in a component. Clearing it before the undo proves that the five tiles come back from the
    // snapshot.
    history.Push(UndoHistory::Take(entity, &state.plan));
    state.plan.clear();
    ASSERT_TRUE(history.Undo(entity, state.plan));
    EXPECT_EQ(state.plan.size(), 5u);
}

// "Build plan" with money for half the plan buys the half nearest the control room, each
// tile touching the ship, and says what the rest would cost.
TEST_F(BuildEdits, BuildPlanBuysTheNearestConnectedTilesWhileTheMoneyLasts)
{
    const float cargo = buildingCosts.at(Cargo);
    // With cargo at 10 the purse holds 21: two tiles are bought and 1 is left over, too little for
    // a third.
    Build({{{0, 0}, Control}}, 2.0f * cargo + 1.0f);
    // A row of four to the right, and one cell that nothing planned or built will reach.
    for (int x = 1; x <= 4; ++x)
        state.plan[{x, 0}] = {Cargo, ""};
    // This cell touches neither the ship nor another planned tile, so no amount of money gets it
    // built.
    state.plan[{-5, 5}] = {Cargo, ""};
    state.planMode = true; // the player's mode stays as it was
    BuildTarget target = Target();
    const PlanBuild built = BuildPlan(target);
    EXPECT_EQ(built.built, 2);
    EXPECT_EQ(Layout(), "0,0 ControlRoom; 1,0 CargoTile; 2,0 CargoTile; ");
    // The rest is (3, 0), (4, 0) and the unreachable (-5, 5), so a planned tile counts here even
    // when it cannot be connected yet.
    EXPECT_FLOAT_EQ(built.restCost, 3.0f * cargo);
    EXPECT_FLOAT_EQ(Money(), 1.0f);
    EXPECT_TRUE(state.planMode);
    EXPECT_EQ(state.plan.size(), 5u) << "built cells stay planned, so a tile lost in flight is still planned";
    EXPECT_EQ(snapshots, 1) << "one undo step";

    // A lost tile is bought again the next time.
    ShipTiles().buildings.erase({1, 0});
    entity.GetComponent<PlayerShipController>()->money = 100.0f;
    // Made after the loss and the new purse, so that the hook compares with the ship as it is now.
    // The purchase refills (1, 0) and adds (3, 0) and (4, 0) for 30; the 70 left over still cannot
    // buy the cell out of reach.
    BuildTarget again = Target();
    EXPECT_EQ(BuildPlan(again).built, 3);
    EXPECT_EQ(Layout(), "0,0 ControlRoom; 1,0 CargoTile; 2,0 CargoTile; 3,0 CargoTile; 4,0 CargoTile; ");
}

TEST(ShipPlanJson, ReadsBackWhatItWritesAndSkipsWhatIsNotAPlannedTile)
{
    // The tiles are listed here with x = 1 first, but the expected text begins with x = -2: the
    // written form is ordered by cell, so equal plans give equal text.
    const ShipPlan plan = {{{1, 0}, {BuildingType::CargoTile, ""}},
                           {{-2, 3}, {BuildingType::AttachmentPort, "Machine Gun"}}};
    const Json written = PlanToJson(plan);
    EXPECT_EQ(written.dump(), R"([[-2,3,"AttachmentPort","Machine Gun"],[1,0,"CargoTile",""]])");
    const ShipPlan read = PlanFromJson(written);
    EXPECT_EQ(PlanToJson(read), written);

    // Only the first entry is a planned tile. The others fail one by one: not an array, an unknown
    // type name, the control room, which a plan may not hold, a missing fourth element, a
    // fractional coordinate, and a number in place of the type name. A bad entry is skipped
    // without losing the good ones.
    const Json damaged = Json::parse(R"([[1, 1, "CargoTile", ""], "tile", [2, 2, "Nonsense", ""],
        [3, 3, "ControlRoom", ""], [4, 4, "CargoTile"], [5.5, 5, "CargoTile", ""], [6, 6, 7, ""]])");
    EXPECT_EQ(PlanToJson(PlanFromJson(damaged)).dump(), R"([[1,1,"CargoTile",""]])");
    // A document that is not a list at all gives an empty plan instead of an error.
    EXPECT_TRUE(PlanFromJson(Json::parse(R"({"plan": 1})")).empty());
}
