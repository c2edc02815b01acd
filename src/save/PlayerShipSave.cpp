#include "save/PlayerShipSave.h"

#include "ecs/ComponentException.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/JsonFiles.h"
#include "ecs/serialization/UnknownComponent.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/ShipPlan.h"
#include "game/ships/turrets/ProjectileManager.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
// Past this many damaged saves of one kind in a day, more copies would only fill the disk.
constexpr int MaxBackupsPerDay = 100;

Entity* Manage(std::unique_ptr<Entity> ship)
{
    if (ship->GetComponent<Projectile>() != nullptr)
        return ProjectileManager::Get().AddProjectile(std::move(ship));
    return EntityManager::Get().AddEntity(std::move(ship));
}

// Keeps a copy of a damaged save. A backup never overwrites another: a second damaged
// save of the same kind on the same day is kept under the next free counter.
void BackUpSave(const std::string& savePath, int kind)
{
    const std::string date = TodayUtc();
    std::string why;
    if (!CopyToFreeName(
            savePath, [&](int copy) { return SavePath(SaveBackupPath(kind, date, copy)); }, MaxBackupsPerDay, why))
        TraceFormat("[ERROR] The damaged save {} could not be backed up: {}", savePath, why);
}
}

std::string SaveBackupPath(int kind, const std::string& isoDate, int copy)
{
    const char* separator = kind == 1 ? " " : "";
    const std::string counter = copy > 1 ? " (" + std::to_string(copy) + ")" : "";
    return "Saves/ShipMainSaveBackup_" + std::to_string(kind) + separator + isoDate + counter + ".json";
}

std::optional<std::string> SavePlayerShip()
{
    const Entity* ship = EntityManager::Get().GetPlayerShip();
    if (ship == nullptr)
        return std::nullopt;
    const std::string path = SavePath(PlayerShipSavePath);
    // A save the game cannot read may hold a ship the player still has: it is left alone.
    if (const std::optional<std::string> why = WhyUnreadable(path))
    {
        TraceFormat("[ERROR] The ship is not saved: the save {} cannot be read ({}) and is left as it is", path, *why);
        return std::nullopt;
    }
    // A save that cannot be written (a read-only or full disk) leaves the old one as it was;
    // play goes on, the failure said once until a save succeeds, and the next save tries again.
    static bool failureReported = false;
    try
    {
        SaveEntity(*ship, path);
        SavePlanFile(buildState.plan);
        failureReported = false;
        return std::nullopt;
    }
    catch (const std::exception& failure)
    {
        if (failureReported)
            return std::nullopt;
        failureReported = true;
        TraceFormat("[ERROR] The ship could not be saved, play goes on with it unsaved: {}", failure.what());
        const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
        const std::string why = fileError != nullptr ? fileError->code().message() : failure.what();
        return "The ship could not be saved (" + why + "). Play goes on; the next save tries again.";
    }
}

Entity* LoadPlayerShip()
{
    const std::string path = SavePath(PlayerShipSavePath);
    if (!FileExists(path))
        return MakeNewPlayerShip();
    if (const std::optional<std::string> why = WhyUnreadable(path))
    {
        TraceFormat("[ERROR] The save {} cannot be read ({}); playing with a new ship, the save left as it is", path,
                    *why);
        return MakeNewPlayerShip();
    }
    try
    {
        TraceFormat("Loading Entity from file {}", path);
        auto ship = std::make_unique<Entity>(path);
        ship->Load();
        ship->Init();
        buildState.plan = LoadPlanFile();
        return Manage(std::move(ship));
    }
    catch (const ComponentException& error)
    {
        BackUpSave(path, 1);
        TraceFormat("error in loading ship from save, making new ship. error with component: {}", error.what());
    }
    // A component name the game does not know is damage to a component too; left uncaught it
    // would end the game at every start.
    catch (const UnknownComponent& error)
    {
        BackUpSave(path, 1);
        TraceFormat("error in loading ship from save, making new ship. error with component: {}", error.what());
    }
    catch (const Json::parse_error& error)
    {
        BackUpSave(path, 2);
        TraceFormat("error in loading ship from save, making new ship. error with json: {}", error.what());
    }
    catch (const Json::type_error& error)
    {
        BackUpSave(path, 3);
        TraceFormat("error in loading ship from save, making new ship. error with json type: {}", error.what());
    }
    // Valid JSON without the entity's "components" is as unreadable as broken JSON.
    catch (const Json::out_of_range& error)
    {
        BackUpSave(path, 2);
        TraceFormat("error in loading ship from save, making new ship. error with json: {}", error.what());
    }
    return MakeNewPlayerShip();
}

Entity* MakeNewPlayerShip()
{
    EntityManager& manager = EntityManager::Get();
    for (Entity* old : manager.FindEntities("PlayerShip"))
        old->isDestroyed = true;

    // A new ship starts without a plan, and the tools draw the ship itself.
    buildState.plan.clear();
    buildState.planMode = false;
    auto ship = manager.CreateUnmanagedEntity(playerShipArchetype, "");
    if (ship == nullptr)
    {
        TraceFormat("Archetype of name {} not found in MakeEntity", playerShipArchetype);
        return nullptr;
    }
    if (auto* controller = ship->GetComponent<PlayerShipController>())
    {
        controller->money = startingMoney;
        controller->controlsEnabled = false;
    }
    else
        Trace("[ERROR] Player Ship Does not have PlayerShipController");
    if (auto* tiles = ship->GetComponent<Ship>())
    {
        tiles->thrusterForce = startingThrust;
        tiles->rotationalThrusterForce = startingRotationalThrust;
    }
    else
        Trace("[ERROR] Player Ship Does not have Ship");
    return Manage(std::move(ship));
}
