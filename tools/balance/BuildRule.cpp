#include "tools/balance/BuildRule.h"

#include "ecs/Entity.h"
#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/economy/UpgradeOffer.h"
#include "game/scenes/StationReadiness.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildEdits.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// The share of the purse one visit spends; the rest is kept against a lost ship.
constexpr float SpendShare = 0.85f;
// A gun may take at most this share of what a visit spends.
constexpr float GunShare = 0.35f;

struct Share
{
    BuildingType type;
    float share;
};
// The ship's mix by tile count.
constexpr std::array<Share, 5> Mix = {{
    {BuildingType::CargoTile, 0.36f},
    {BuildingType::ShieldingTile, 0.36f},
    {BuildingType::GeneratorTile, 0.14f},
    {BuildingType::AttachmentPort, 0.08f},
    {BuildingType::BoostTile, 0.06f},
}};

// Cards in the order the player prefers them: staying alive, then killing, then speed.
constexpr std::array<AugmentType, 10> Preference = {
    AugmentType::TileHealthMultiplier,         AugmentType::ProjectileDamageMultiplier, AugmentType::PowerOutput,
    AugmentType::TurretFireRateMultiplier,     AugmentType::ThrusterMultiplier,         AugmentType::BoostCooldown,
    AugmentType::ProjectileSpeedMultiplier,    AugmentType::BoostDurationFactor,        AugmentType::BoostFactor,
    AugmentType::RotationalThrusterMultiplier,
};

void PickCard(AugmentList& augments)
{
    if (optionPicked || augments.options.empty())
        return;
    std::size_t best = 0;
    std::size_t bestRank = Preference.size();
    for (std::size_t card = 0; card < augments.options.size(); ++card)
    {
        const auto rank = static_cast<std::size_t>(
            std::find(Preference.begin(), Preference.end(), augments.options[card]) - Preference.begin());
        if (rank < bestRank)
        {
            best = card;
            bestRank = rank;
        }
    }
    PickUpgrade(augments, best);
}

int Count(const Ship& ship, BuildingType type)
{
    return static_cast<int>(std::count_if(ship.buildings.begin(), ship.buildings.end(),
                                          [type](const auto& entry) { return entry.second.type == type; }));
}

// The kind the mix is shortest of.
BuildingType NextKind(const Ship& ship)
{
    const float total = static_cast<float>(ship.buildings.size());
    BuildingType kind = Mix[0].type;
    float worst = 1e9f;
    for (const Share& share : Mix)
    {
        const float have = static_cast<float>(Count(ship, share.type)) / std::max(total, 1.0f);
        const float deficit = have - share.share;
        if (deficit < worst)
        {
            worst = deficit;
            kind = share.type;
        }
    }
    return kind;
}

// The empty cells touching the ship, nearest the control room first (ties in a fixed order),
// so the ship grows in rounded rings.
std::vector<Vec2i> FreeCells(const BuildTarget& target)
{
    std::vector<Vec2i> cells;
    for (const auto& [cell, tile] : target.ship.buildings)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
            {
                const Vec2i next{cell.x + dx, cell.y + dy};
                if (!target.ship.buildings.contains(next) && InBuildRadius(target, next))
                    cells.push_back(next);
            }
    const auto key = [](Vec2i c) { return std::make_tuple(c.x * c.x + c.y * c.y, c.y, c.x); };
    std::sort(cells.begin(), cells.end(), [&](Vec2i a, Vec2i b) { return key(a) < key(b); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

bool Place(BuildTarget& target, BuildingType type)
{
    target.state.selectedBuildingType = type;
    for (const Vec2i cell : FreeCells(target))
        if (PlaceTile(target, cell) == EditResult::Done)
            return true;
    return false;
}

// The dearest gun the player can buy within the allowance and the spare power, on a fresh port.
TurretDefinition* ChooseGun(const Ship& ship, float allowance)
{
    TurretDefinition* best = nullptr;
    for (const auto& definition : turretDefinitions)
        if (definition->canBuy && definition->cost <= allowance && definition->energyCost <= ship.FreeEnergy() &&
            (best == nullptr || definition->cost > best->cost))
            best = definition.get();
    return best;
}

// Ports without a gun get the best one affordable.
void ArmPorts(BuildTarget& target, float allowance)
{
    std::vector<Vec2i> ports;
    for (const auto& [cell, tile] : target.ship.buildings)
        if (tile.type == BuildingType::AttachmentPort && tile.turret == nullptr)
            ports.push_back(cell);
    std::sort(ports.begin(), ports.end(), [](Vec2i a, Vec2i b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    for (const Vec2i port : ports)
    {
        // Power first: a gun is worth two generators.
        while (target.ship.FreeEnergy() < 2 && target.controller.money > 0.0f)
            if (!Place(target, BuildingType::GeneratorTile))
                break;
        TurretDefinition* gun = ChooseGun(target.ship, std::min(allowance, target.controller.money));
        if (gun != nullptr)
            MountTurret(target, port, *gun);
    }
}
}

bool BuildAtStation(Entity& player)
{
    Ship* ship = player.GetComponent<Ship>();
    if (ship == nullptr)
        return false;
    PickCard(ship->augments);
    std::optional<BuildTarget> target = BuildTarget::Of(player, buildState);
    if (!target)
        return false;
    // Tiles cut off from the control room in the last flight are sold first.
    for (const Vec2i cell : ship->DisconnectedTiles())
        EraseTile(*target, cell);
    const float keep = target->controller.money * (1.0f - SpendShare);
    const float gunAllowance = target->controller.money * SpendShare * GunShare;
    while (target->controller.money > keep)
    {
        const BuildingType kind = NextKind(*ship);
        if (kind == BuildingType::BoostTile && ship->FreeEnergy() < 2)
        {
            if (!Place(*target, BuildingType::GeneratorTile))
                break;
            continue;
        }
        if (!Place(*target, kind))
            break;
        if (kind == BuildingType::AttachmentPort)
            ArmPorts(*target, gunAllowance);
    }
    ArmPorts(*target, gunAllowance);
    // Power for what is drawn, as long as the purse allows.
    while (ship->FreeEnergy() < 0 && Place(*target, BuildingType::GeneratorTile))
    {
    }
    const StationReadiness readiness = CheckReadiness(*ship);
    if (!readiness.Ready())
        std::fprintf(stderr, "The ship cannot leave: spare power %d, cut-off tiles %s, purse $%.0f\n",
                     ship->FreeEnergy(), readiness.disconnected ? "yes" : "no", target->controller.money);
    return readiness.Ready();
}
