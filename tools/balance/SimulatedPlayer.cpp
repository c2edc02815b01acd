/*
 * Plays a whole campaign by driving the game frame by frame, feeding it ImGui key and mouse
 * events, and collects one record per flight for a CSV. After the title screen and the tutorial
 * question, a loop goes through the station, the map, a flight and the reward or loss, until
 * victory, the run limit or a step that fails. Building is left to BuildAtStation and steering to
 * DecideFlight; the code here gathers what they need and carries out what they decide. The game's
 * state is read from globals such as currentSceneKind, so each step waits for its scene before
 * acting.
 */
#include "tools/balance/SimulatedPlayer.h"

#include "app/GameApp.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/input/InputSystem.h"
#include "game/RunState.h"
#include "game/economy/WeightedLevel.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationSelectable.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/build/BuildEdits.h"
#include "graphics/ScreenSpace.h"
#include "physics/PhysicsAdvanced.h"
#include "tools/balance/BuildRule.h"
#include "tools/balance/FlightRule.h"

#include <fmt/format.h>
#include <imgui.h>

#include <cmath>
#include <map>
#include <optional>

namespace
{
// Game time one frame stands for. It has to equal the step given to SetHeadless (also 1/60), or
// the waits, flight times and limits counted here drift from the game's own clock.
constexpr float Step = 1.0f / 60.0f;
// An enemy this near counts as met, and the nearest one in sight draws the guns.
constexpr float MeetRange = 1500.0f;
// Wider than MeetRange, so the guns can already point at an enemy 2000 units away that does not
// yet count as met.
constexpr float SightRange = 2500.0f;
// Meetings further apart than this are different groups.
constexpr float GroupGapSeconds = 4.0f;
// How long the player looks at the station and the map before acting, in game seconds.
constexpr float SceneWaitSeconds = 1.5f;

// Remembers which keys are down so that a rule which decides afresh every frame sends ImGui an
// event only when a key changes.
class Keyboard
{
public:
    void Set(ImGuiKey key, bool down)
    {
        // A key not seen before starts as up, so releasing it first sends nothing.
        bool& held = keys[key];
        if (held != down)
            ImGui::GetIO().AddKeyEvent(key, down);
        held = down;
    }
    void Tap(ImGuiKey key)
    {
        ImGui::GetIO().AddKeyEvent(key, true);
        ImGui::GetIO().AddKeyEvent(key, false);
        // Stored as up to match the release just queued; a later Set to down then sends a fresh
        // press.
        keys[key] = false;
    }
    void ReleaseAll()
    {
        for (auto& [key, held] : keys)
            if (held)
            {
                ImGui::GetIO().AddKeyEvent(key, false);
                held = false;
            }
    }

private:
    std::map<ImGuiKey, bool> keys;
};

int CountTiles(const Ship& ship, BuildingType type)
{
    int count = 0;
    for (const auto& [cell, tile] : ship.buildings)
        count += tile.type == type;
    return count;
}

// The control room is left out, so the figure covers only the other tiles, at their TilePrice.
float ShipValue(const Ship& ship)
{
    float value = 0.0f;
    for (const auto& [cell, tile] : ship.buildings)
        if (tile.type != BuildingType::ControlRoom)
            value += TilePrice(tile);
    return value;
}

int CountGuns(const Ship& ship)
{
    int guns = 0;
    for (const auto& [cell, tile] : ship.buildings)
        guns += tile.turret != nullptr;
    return guns;
}

// Null both when there is no player and when it has no controller, so a single check covers the
// two.
PlayerShipController* Controller(Entity* player)
{
    return player != nullptr ? player->GetComponent<PlayerShipController>() : nullptr;
}

// What one flight saw of the enemies.
struct EnemyWatch
{
    struct Seen
    {
        // Stays set once the enemy has come near, so one that leaves and returns is not counted
        // twice.
        bool met = false;
        bool counted = false; // its destruction
    };
    // Keyed by address, which is only good for entities present at the last Look; the map is
    // rebuilt on each call for that reason.
    std::map<Entity*, Seen> enemies;
    // Far enough in the past that the first meeting of a flight opens a group.
    float lastMeeting = -1e9f;

    // The nearest enemy in sight, after noting who came near and who was destroyed.
    std::optional<Vec2f> Look(Vec2f player, float now, RunRecord& record)
    {
        std::optional<Vec2f> nearest;
        // Starting at the sight range rather than at infinity makes the comparison below reject
        // enemies out of sight as well.
        float nearestDistance = SightRange;
        std::map<Entity*, Seen> present;
        EntityManager::Get().ForEachEntity(
            [&](Entity& entity)
            {
                if (entity.isDestroyed || entity.GetComponent<EnemyShipController>() == nullptr)
                    return;
                const Ship* ship = entity.GetComponent<Ship>();
                const Transform* transform = entity.GetComponent<Transform>();
                if (ship == nullptr || transform == nullptr)
                    return;
                Seen seen = enemies.contains(&entity) ? enemies[&entity] : Seen{};
                const float distance = (transform->position - player).Length();
                if (!seen.met && distance < MeetRange)
                {
                    seen.met = true;
                    ++record.enemiesMet;
                    // The gap runs from the latest meeting, not from the group's first: meetings
                    // at 10, 13 and 16 s are one group, and one at 21 s opens a second.
                    // lastMeeting therefore moves on with every meeting.
                    if (now - lastMeeting > GroupGapSeconds)
                        ++record.groupsMet;
                    lastMeeting = now;
                }
                // Only enemies met earlier, or in this same look, can count as destroyed, which
                // keeps enemiesDestroyed from exceeding enemiesMet. A ship with no tiles left
                // counts too, even before its destroyed flag is set.
                if (seen.met && !seen.counted && (ship->destroyed || ship->buildings.empty()))
                {
                    seen.counted = true;
                    ++record.enemiesDestroyed;
                }
                if (!ship->destroyed && distance < nearestDistance)
                {
                    nearestDistance = distance;
                    nearest = transform->position;
                }
                present[&entity] = seen;
            });
        enemies = std::move(present); // a gone entity's address may come back as a new one
        return nearest;
    }
};

// Holds what lasts across scenes: the result so far, the held keys, the time played and the losses
// in a row. The scene steps return false when the campaign cannot go on, and Play then stops.
class Player
{
public:
    Player(GameApp& app, const CampaignOptions& options) : app(app), options(options) {}

    CampaignResult Play();
    float PlayedSeconds() const;

private:
    // The one place that advances the game, so that playTime counts each simulated frame.
    void Frame()
    {
        app.RunFrame();
        playTime += Step;
    }
    // Runs frames until the test holds or the seconds run out; whether it held.
    template <typename Until>
    bool RunUntil(Until until, float seconds)
    {
        // The test comes before each frame, so a condition that already holds costs no time. With
        // 10 seconds it allows about 600 frames, and the test after the loop catches what the last
        // of them brought about.
        for (float t = 0.0f; t < seconds; t += Step)
        {
            if (until())
                return true;
            if (!app.Running())
                return false;
            Frame();
        }
        return until();
    }
    // The scene kind alone is not enough, because a transition can still be active while it
    // already names the wanted scene.
    bool SceneSettled(SceneKind kind) { return currentSceneKind == kind && !transitionActive; }
    void Wait(float seconds)
    {
        for (float t = 0.0f; t < seconds && app.Running(); t += Step)
            Frame();
    }
    // Move, press and release each get a frame of their own, so the interface sees the pointer
    // over the button before the click begins and a full press before it ends.
    void ClickAt(float x, float y)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.AddMousePosEvent(x, y);
        Frame();
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, true);
        Frame();
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, false);
        Frame();
    }

    bool Tutorial();
    bool Station();
    bool Map();
    // Flies until the arrival or the loss; false when the game stopped.
    bool Fly(RunRecord& record);
    void Reward();

    GameApp& app;
    CampaignOptions options;
    CampaignResult result;
    Keyboard keys;
    float playTime = 0.0f;
    int lossesInARow = 0;
};

// Answers the skip question and ends at the station either way. When played, the tutorial is flown
// like any other flight, but its record only decides tutorialArrived and is not added to the runs.
bool Player::Tutorial()
{
    // The skip question sits in the middle of the screen: "Yes" left, "No" right.
    if (!RunUntil([] { return currentSceneKind == SceneKind::Transport; }, 10.0f))
        return false;
    Wait(1.5f);
    // The buttons are found by fixed offsets from the middle: on a 1920 × 1080 screen "Yes" is
    // clicked at (850, 585) and "No" at (1070, 585).
    const float middleX = static_cast<float>(screenWidth) * 0.5f, middleY = static_cast<float>(screenHeight) * 0.5f;
    if (!options.playTutorial)
    {
        ClickAt(middleX - 110.0f, middleY + 45.0f);
        return RunUntil([this] { return SceneSettled(SceneKind::Station); }, 20.0f);
    }
    ClickAt(middleX + 110.0f, middleY + 45.0f);
    RunRecord tutorial;
    if (!Fly(tutorial))
        return false;
    result.tutorialArrived = !tutorial.lost && !tutorial.timedOut;
    Reward();
    return RunUntil([this] { return SceneSettled(SceneKind::Station); }, 20.0f);
}

bool Player::Station()
{
    if (!RunUntil([this] { return SceneSettled(SceneKind::Station); }, 20.0f))
        return false;
    Wait(SceneWaitSeconds);
    Entity* player = EntityManager::Get().GetPlayerShip();
    if (player == nullptr)
        return false;
    if (!BuildAtStation(*player))
        return false;
    // Zero means not recorded yet, so later visits leave the first ship's value alone.
    if (result.firstShipValue == 0.0f)
        result.firstShipValue = ShipValue(*player->GetComponent<Ship>());
    Frame();
    GoToLevelSelect(); // the READY button's action
    return RunUntil([this] { return SceneSettled(SceneKind::LevelSelect); }, 20.0f);
}

bool Player::Map()
{
    Wait(SceneWaitSeconds);
    // The station of the wanted difficulty, chosen as a click on it does.
    const Difficulty difficulty =
        options.easyAfterLosses > 0 && lossesInARow >= options.easyAfterLosses ? Difficulty::Easy : options.difficulty;
    // Stays -1 when no child has the wanted difficulty, which ends the campaign; with several
    // matches the last one wins.
    int wanted = -1;
    for (std::size_t i = 0; i < currentStation.children.size(); ++i)
        if (currentStation.children[i].difficulty == difficulty)
            wanted = static_cast<int>(i);
    if (wanted < 0)
        return false;
    for (Entity* marker : EntityManager::Get().FindEntities("StationSelect"))
        if (StationSelectable* station = marker->GetComponent<StationSelectable>(); station && station->index == wanted)
        {
            // The marker and the station node both hold the selection, so both are set, as the
            // comment above says a click does.
            station->selected = true;
            currentStation.selectedChild = wanted;
        }
    return RunUntil([] { return currentSceneKind == SceneKind::Transport; }, 10.0f);
}

bool Player::Fly(RunRecord& record)
{
    EntityManager& entities = EntityManager::Get();
    Entity* player = entities.GetPlayerShip();
    if (player == nullptr)
        return false;
    const Ship* ship = player->GetComponent<Ship>();
    // The launch figures are taken before the first frame of the loop, while the ship is still
    // whole; tiles lost and money earned are later measured against them.
    record.tilesAtLaunch = static_cast<int>(ship->buildings.size());
    record.cargoAtLaunch = CountTiles(*ship, BuildingType::CargoTile);
    record.gunsAtLaunch = CountGuns(*ship);
    record.shipValue = ShipValue(*ship);
    record.moneyAtLaunch = Controller(player)->money;
    record.weightedLevel = GetWeightedLevel();
    record.level = Controller(player)->currentLevel;
    record.difficulty = CurrentDifficulty();

    EnemyWatch watch;
    bool aiming = false;
    // Leaves out pauses and the time before launch. The flight limit and the gaps between enemy
    // groups are measured on this clock, so a tutorial text on screen uses up neither.
    float flown = 0.0f;
    while (app.Running())
    {
        if (currentSceneKind != SceneKind::Transport)
            break;
        // Fetched again every frame, since the ship may be gone after the frame before; a missing
        // ship counts as a loss below.
        player = entities.GetPlayerShip();
        ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
        if (ship == nullptr || ship->destroyed || leavingScene)
        {
            // Leaving the scene with the ship intact is an arrival, so only a missing or destroyed
            // ship sets the flag.
            record.lost = ship == nullptr || ship->destroyed;
            break;
        }
        if (!paused && launched)
            flown += Step;
        if (flown > options.flightLimitSeconds)
        {
            record.timedOut = true;
            break;
        }
        const Transform* transform = player->GetComponent<Transform>();
        const PhysicsAdvanced* physics = player->GetComponent<PhysicsAdvanced>();
        const Entity* end = entities.FindEntity("EndPoint");
        if (end != nullptr && transform != nullptr && physics != nullptr)
        {
            FlightView view;
            view.position = transform->position;
            view.velocity = physics->velocity;
            view.facing = transform->rotation + ship->forwardRotation;
            view.endPoint = end->GetComponent<Transform>()->position;
            // The timer has to be below zero by the whole cooldown: with a cooldown of 5, the
            // boost is ready at -5 or lower.
            view.boostReady = ship->boostTimer <= -ship->augments.Value(AugmentType::BoostCooldown);
            view.nearestEnemy = watch.Look(transform->position, flown, record);
            const FlightKeys decided = DecideFlight(view);
            keys.Set(ImGuiKey_W, decided.forward);
            keys.Set(ImGuiKey_S, decided.back);
            keys.Set(ImGuiKey_A, decided.left);
            keys.Set(ImGuiKey_D, decided.right);
            keys.Set(ImGuiKey_Q, decided.turnLeft);
            keys.Set(ImGuiKey_E, decided.turnRight);
            // Space also answers a pause made by a tutorial text, so it goes down then even when
            // the boost is not ready.
            keys.Set(ImGuiKey_Space, decided.boost || PauseRequestedBy(PauseRequester::TutorialText));
            // Sent once per flight, and held back until the ship is launched and nothing is
            // paused.
            if (!aiming && launched && !paused)
            {
                keys.Tap(ImGuiKey_F); // the guns follow the cursor from now on
                aiming = true;
            }
            if (decided.aimAt)
            {
                // The rule aims at a world point while ImGui takes pixels, so the point is
                // converted anew each frame as the view moves.
                const Vec2f screen = WorldToScreen(*decided.aimAt);
                ImGui::GetIO().AddMousePosEvent(screen.x, screen.y);
            }
        }
        Frame();
    }
    // Keys still down would otherwise carry over into the reward or station scene.
    keys.ReleaseAll();
    record.flightSeconds = flown;
    record.destroyPayout = runDestroyPayout;
    if (player != nullptr && ship != nullptr)
    {
        // A ship launched with 40 tiles that arrives with 31 has lost 9.
        record.tilesLost = record.tilesAtLaunch - static_cast<int>(ship->buildings.size());
        record.cargoDelivered = record.lost ? 0 : CountTiles(*ship, BuildingType::CargoTile);
    }
    // A lost ship counts as losing everything, whatever tiles were still on it, and also when the
    // entity is already gone.
    if (record.lost)
        record.tilesLost = record.tilesAtLaunch;
    return app.Running();
}

// Returns quietly if the reward scene never settles; the callers then wait for the next scene
// themselves and notice if it does not come.
void Player::Reward()
{
    if (!RunUntil([this] { return SceneSettled(SceneKind::Reward); }, 20.0f))
        return;
    Wait(3.0f); // the count-up, as a player watches it
    keys.Tap(ImGuiKey_Space);
    Frame();
}

CampaignResult Player::Play()
{
    // The title screen is up once its New Game button is (the logos come first).
    if (!RunUntil([] { return EntityManager::Get().FindEntity("startButton") != nullptr; }, 30.0f))
        return result;
    Wait(1.0f);
    StartNewGame(); // the New Game button's action
    Frame();
    // Seeded only after the title screen and the first frame of the new game, so random draws made
    // during them do not shift the campaign's sequence.
    RandomEngine().seed(options.seed);
    if (!Tutorial())
        return result;
    if (Entity* player = EntityManager::Get().GetPlayerShip())
        result.startingPurse = Controller(player)->money;
    // The reason that stands when the loop uses up maxRuns; the failing steps below replace it
    // with their own.
    result.stoppedBy = "the flight limit";
    for (int run = 1; run <= options.maxRuns && app.Running(); ++run)
    {
        if (!Station())
        {
            result.stoppedBy = "the station: the ship could not be made ready";
            break;
        }
        if (!Map())
        {
            result.stoppedBy = "the map";
            break;
        }
        RunRecord record;
        record.run = run;
        if (!Fly(record))
            break;
        // The game is still in mid-flight here, so there is no next scene to go on to; the record
        // is kept without its earnings.
        if (record.timedOut)
        {
            result.runs.push_back(record);
            result.stoppedBy = "a flight that did not arrive in time";
            break;
        }
        // With easyAfterLosses at 2, the second loss in a row makes Map pick Easy, and one arrival
        // sets the count back to 0.
        lossesInARow = record.lost ? lossesInARow + 1 : 0;
        if (record.lost)
        {
            // The loss sequence, then "Play Again" (its button's action).
            Wait(6.0f);
            GoToStation();
        }
        else
            Reward();
        if (!RunUntil(
                [] {
                    return !transitionActive &&
                           (currentSceneKind == SceneKind::Station || currentSceneKind == SceneKind::Victory);
                },
                30.0f))
            break;
        Entity* player = EntityManager::Get().GetPlayerShip();
        // Measured once the next scene is up, so it takes in whatever the flight and its ending
        // changed: 500 at launch and 820 now make 320. It can be negative.
        if (PlayerShipController* controller = Controller(player))
            record.earned = controller->money - record.moneyAtLaunch;
        result.runs.push_back(record);
        if (currentSceneKind == SceneKind::Victory)
        {
            result.won = true;
            result.stoppedBy.clear();
            break;
        }
    }
    return result;
}

const char* DifficultyText(Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Hard: return "Hard";
    case Difficulty::Normal: return "Normal";
    default: return "None";
    }
}
}

CampaignResult PlayCampaign(GameApp& app, const CampaignOptions& options)
{
    Player player(app, options);
    CampaignResult result = player.Play();
    // Filled in after Play has returned, so a campaign that stopped early reports its time too.
    result.gameSeconds = player.PlayedSeconds();
    return result;
}

float Player::PlayedSeconds() const
{
    return playTime;
}

std::string RunsCsv(std::uint32_t seed, const CampaignResult& campaign)
{
    // The column names and the values in the format call below must keep the same order and
    // number. campaign_won repeats on every row, and a campaign without flights gives the header
    // alone.
    std::string csv = "seed,run,level,weighted_level,difficulty,money_at_launch,ship_value,tiles,cargo,guns,"
                      "flight_seconds,enemies_met,groups_met,enemies_destroyed,tiles_lost,cargo_delivered,earned,"
                      "destroy_payout,lost,timed_out,campaign_won\n";
    for (const RunRecord& r : campaign.runs)
        csv += fmt::format("{},{},{},{},{},{:.0f},{:.0f},{},{},{},{:.1f},{},{},{},{},{},{:.0f},{:.0f},{},{},{}\n", seed,
                           r.run, r.level, r.weightedLevel, DifficultyText(r.difficulty), r.moneyAtLaunch, r.shipValue,
                           r.tilesAtLaunch, r.cargoAtLaunch, r.gunsAtLaunch, r.flightSeconds, r.enemiesMet, r.groupsMet,
                           r.enemiesDestroyed, r.tilesLost, r.cargoDelivered, r.earned, r.destroyPayout, r.lost ? 1 : 0,
                           r.timedOut ? 1 : 0, campaign.won ? 1 : 0);
    return csv;
}
