/*
 * Defines the campaign's balancing variables with their built-in values and binds them to the keys
 * of the balancing file. The values are plain globals that other code reads directly, so there is
 * one set for the whole program. The upgrade table is built by a function, with two levels per
 * kind: the unpicked state and the single pick.
 */
#include "game/economy/GeneralBalancing.h"

#include <utility>

float startingMoney = 10000.0f;
float startingThrust = 200.0f;
float startingRotationalThrust = 0.1f;
// A difficulty added to the enum needs an entry here and in the spawn rate map below, or lookups
// in these defaults will miss it.
std::map<Difficulty, float> moneyPerCargo = {
    {Difficulty::Easy, 50.0f},
    {Difficulty::Normal, 75.0f},
    {Difficulty::Hard, 100.0f},
};
std::map<Difficulty, float> difficultySpawnRateMod = {
    {Difficulty::Easy, 0.75f},
    {Difficulty::Normal, 1.0f},
    {Difficulty::Hard, 1.25f},
};
float moneyLevelFactor = 0.5f;
float moneyLevelScale = 20.0f;
float levelBonusConstant = 1.0f;
float refundFactor = 0.5f;
float destroyPayoutFactor = 0.5f;
float shipBounce = 0.0f;
float endPointDistance = 5000.0f;
std::string playerShipArchetype = "EmptyPlayerShip";
std::int32_t maximumLevel = 5;
std::int32_t augmentOptions = 3;
// Filled by a call during static initialisation, so a static object in another source file must
// not rely on it while being initialised itself.
AugmentTable augmentTable = DefaultAugmentTable();

namespace
{
// Level 0 is the unpicked state, with no card texts; level 1 is the one pick.
Augment OnePick(float baseValue, float pickedValue, std::string name, std::string description,
                const std::string& iconStem)
{
    const std::string folder = "Assets/Icon/Upgrades/";
    Augment augment;
    // This level must exist although no card shows it: it supplies the value before the pick, and
    // level counts include it.
    augment.levels[0] = AugmentLevel{baseValue, "", "", "", ""};
    // The stem "ShipSpeed" gives "Assets/Icon/Upgrades/ShipSpeed_190x100.png" for the large icon
    // and the same with 153x100 for the small one.
    augment.levels[1] = AugmentLevel{pickedValue, std::move(name), std::move(description),
                                     folder + iconStem + "_190x100.png", folder + iconStem + "_153x100.png"};
    return augment;
}
}

AugmentTable DefaultAugmentTable()
{
    // The first number is the value at level 0, the second the value at level 1, which replaces
    // the first and is not multiplied with it. The card text is independent of both, so a changed
    // number needs its text changed by hand. "+25%%" reaches the screen as "+25%".
    return {
        {AugmentType::ProjectileDamageMultiplier, OnePick(1.0f, 1.5f, "Damage  ", "+50%%", "ProjectileDamage")},
        {AugmentType::ProjectileSpeedMultiplier, OnePick(1.0f, 1.25f, "Projectile Speed", "+25%%", "ProjectileSpeed")},
        {AugmentType::TurretFireRateMultiplier, OnePick(1.0f, 1.5f, "Fire Rate", "+50%%", "TurretFireRate")},
        {AugmentType::ThrusterMultiplier, OnePick(1.0f, 2.0f, "Ship Speed", "+100%%", "ShipSpeed")},
        {AugmentType::RotationalThrusterMultiplier, OnePick(1.0f, 2.0f, "Turn Speed", "+100%%", "TurnSpeed")},
        {AugmentType::BoostFactor, OnePick(1.0f, 1.5f, "Boost Speed", "+50%%", "BoostSpeed")},
        {AugmentType::BoostDurationFactor, OnePick(2.0f, 3.0f, "Boost Length", "+3s per tile", "BoostLength")},
        {AugmentType::BoostCooldown, OnePick(15.0f, 10.0f, "Boost Cooldown", "-50%%", "BoostCooldown")},
        {AugmentType::TileHealthMultiplier, OnePick(1.0f, 2.0f, "Tile Health", "+100%%", "TileHealth")},
        {AugmentType::PowerOutput, OnePick(1.0f, 2.0f, "Energy Output", "+100%%", "EnergyOutput")},
    };
}

ConfigTable GeneralBalancingConfig()
{
    // The strings are the keys in the file, so renaming one breaks the match with existing files.
    // dragCoefficient is the only bound variable that is not defined here.
    return {
        "Configs/GeneralBalancing.json",
        {
            BindConfig("Starting Money", startingMoney),
            BindConfig("Starting Thrust", startingThrust),
            BindConfig("Starting Rotational Thrust", startingRotationalThrust),
            BindConfig("Money Per Cargo", moneyPerCargo),
            BindConfig("Difficulty Spawn Rate Mod", difficultySpawnRateMod),
            BindConfig("Money Level Factor", moneyLevelFactor),
            BindConfig("Money Level Scale", moneyLevelScale),
            BindConfig("Level Bonus Constant", levelBonusConstant),
            BindConfig("Refund Factor", refundFactor),
            BindConfig("Destroy Payout Factor", destroyPayoutFactor),
            BindConfig("Drag Coefficient", dragCoefficient),
            BindConfig("Ship Bounce", shipBounce),
            BindConfig("End Point Distance", endPointDistance),
            BindConfig("Player Ship Archetype", playerShipArchetype),
            BindConfig("Maximum Level", maximumLevel),
            BindConfig("Augment Options", augmentOptions),
            BindConfig("Augments", augmentTable),
        },
    };
}
