/*
 * Checks when a ship may leave the station and what docking does to it. CheckReadiness is run on
 * small ships built from a list of cells: too little energy or a tile out of contact makes Ready
 * false, while missing cargo or turrets just sets a flag. DockPlayerShip is run on an entity that
 * carries the ship, its physics and its controller, and the test reads the changes back from those
 * components.
 */
#include "game/scenes/StationReadiness.h"

#include "ecs/Entity.h"
#include "game/scenes/StationScene.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "support/ShipOf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace
{
// The port must already be a building of the ship, since at throws for an unknown cell. The turret
// stores the address of the definition, which therefore has to outlive its use. Arming the same
// port again destroys the old turret and puts a new one in its place.
void Arm(Ship& ship, Vec2i port, TurretDefinition& definition)
{
    ship.buildings.at(port).turret = std::make_unique<TurretInstance>();
    ship.buildings.at(port).turret->definition = &definition;
}
}

TEST(StationReadiness, EnergyAndConnectionDecideCargoAndTurretsOnlyWarn)
{
    using T = BuildingType;
    TurretDefinition hungry;
    hungry.energyCost = 3;
    TurretDefinition frugal;
    frugal.energyCost = 1;

    Ship bare = ShipOf({{{0, 0}, T::ControlRoom}});
    const StationReadiness empty = CheckReadiness(bare);
    EXPECT_TRUE(empty.Ready()) << "a ship with neither cargo nor turrets may leave";
    EXPECT_TRUE(empty.noCargo);
    EXPECT_TRUE(empty.noTurrets);

    // The port and the generator both touch the control room, so connection plays no part and
    // energy alone decides.
    Ship starved = ShipOf({{{0, 0}, T::ControlRoom}, {{1, 0}, T::GeneratorTile}, {{0, 1}, T::AttachmentPort}});
    Arm(starved, {0, 1}, hungry);
    const StationReadiness need = CheckReadiness(starved);
    EXPECT_TRUE(need.energyShort) << "one generator cannot feed a turret drawing 3";
    EXPECT_FALSE(need.Ready());
    EXPECT_FALSE(need.noTurrets);

    // Replaces the turret drawing 3 with one drawing 1, which the single generator can just cover.
    // Ready is true even though the ship still has no cargo.
    Arm(starved, {0, 1}, frugal);
    EXPECT_TRUE(CheckReadiness(starved).Ready()) << "supply equal to demand is enough";

    // There is no turret here, so the booster is what pushes the demand above the supply.
    Ship boosted = ShipOf({{{0, 0}, T::ControlRoom}, {{1, 0}, T::GeneratorTile}, {{-1, 0}, T::BoostTile}});
    EXPECT_TRUE(CheckReadiness(boosted).energyShort) << "a booster draws " << boostEnergyCost;

    // (1, 1) meets the control room at a corner, but (3, 0) has no neighbour at all and is enough
    // to set disconnected.
    Ship split = ShipOf({{{0, 0}, T::ControlRoom}, {{1, 1}, T::CargoTile}, {{3, 0}, T::CargoTile}});
    const StationReadiness apart = CheckReadiness(split);
    EXPECT_TRUE(apart.disconnected) << "(3, 0) touches nothing";
    EXPECT_FALSE(apart.Ready());
    EXPECT_FALSE(apart.noCargo);
}

TEST(StationReadiness, DockingRestoresALostControlRoomAndHoldsTheShip)
{
    Entity entity;
    entity.AddComponent(Transform{});
    // The ship starts without a tile at (0, 0) and marked as destroyed, so docking has both to put
    // right.
    Ship ship = ShipOf({{{1, 0}, BuildingType::CargoTile}});
    ship.destroyed = true;
    // The local ship is moved from here. Later checks must go through the entity's component.
    entity.AddComponent(std::move(ship));
    PhysicsAdvanced physics;
    // Both speeds start away from zero, so the zeros checked after docking can come from nowhere
    // else.
    physics.velocity = {5.0f, 1.0f};
    physics.rotationalVelocity = 2.0f;
    entity.AddComponent(physics);
    entity.AddComponent(PlayerShipController{});

    DockPlayerShip(entity);
    const Ship& docked = *entity.GetComponent<Ship>();
    EXPECT_FALSE(docked.destroyed);
    ASSERT_TRUE(docked.buildings.contains({0, 0}));
    EXPECT_EQ(docked.buildings.at({0, 0}).type, BuildingType::ControlRoom);
    EXPECT_FLOAT_EQ(docked.buildings.at({0, 0}).health, buildingHealth.at(BuildingType::ControlRoom));
    EXPECT_EQ(entity.GetComponent<PhysicsAdvanced>()->velocity, Vec2f{});
    EXPECT_FLOAT_EQ(entity.GetComponent<PhysicsAdvanced>()->rotationalVelocity, 0.0f);
    EXPECT_FALSE(entity.GetComponent<PlayerShipController>()->controlsEnabled);

    // An existing control room keeps its wounds.
    entity.GetComponent<Ship>()->buildings.at({0, 0}).health = 7.0f;
    // The room now exists, so this second docking must leave its health at 7 instead of filling it
    // up to the value from buildingHealth, as the first one did for the new room.
    DockPlayerShip(entity);
    EXPECT_FLOAT_EQ(entity.GetComponent<Ship>()->buildings.at({0, 0}).health, 7.0f);
}
