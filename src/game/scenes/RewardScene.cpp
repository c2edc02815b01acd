/*
 * Runs the count-up after a delivery. Init places the texts, the money signs and one crate for
 * each cargo tile that fits; Update then drops the crates, and once all have landed fades in two
 * bonus lines and blinks the prompt. Draw turns each crate's progress into a position. The
 * counter, state.shownMoney, is for show: the real payment is worked out and saved in Leave, which
 * also starts the fade that FollowSceneFlow turns into the next scene.
 */
#include "game/scenes/RewardScene.h"
#include "game/scenes/ContinuePrompt.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "engine/input/InputSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/economy/Delivery.h"
#include "game/economy/GeneralBalancing.h"
#include "game/economy/WeightedLevel.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/ships/DefaultSound.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/WindowState.h"
#include "particles/ParticleEmitter.h"
#include "physics/Transform.h"
#include "save/PlayerShipSave.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr float BoxSide = 100.0f;
constexpr float FirstBoxDelay = 1.0f; // seconds before the first crate falls
constexpr float DropSeconds = 3.0f;   // every crate has started by then
constexpr float LineSeconds = 1.0f;   // each bonus line fades in and slides for this long
// The signs' speed falls by this much each second, down to SlowestSign: from the starting 200 to 1
// takes just under two seconds.
constexpr float SignSlowdown = 100.0f;
constexpr float SlowestSign = 1.0f;
constexpr float BonusLineY[] = {0.0f, 50.0f}; // where each bonus line ends, from the screen's middle
constexpr float PromptY = 110.0f;             // the prompt, a line under the second bonus line
constexpr float TextMargin = 20.0f;           // kept free above the counter and below the prompt
const Vec2f OutOfView{9999999.0f, 9999999.0f};
const char* const TextNames[] = {"MoneyText", "BonusText", "BonusText2", "ContinueText"};

void PlayCargoScore()
{
    DefaultSound("Audio/SFX/CargoScore.mp3", "NotificationsGroup", 1.0f).Play();
}

// The screen's height in pixels, where the world's boxes and signs are placed.
float Height()
{
    return static_cast<float>(screenHeight);
}

PlayerShipController* ControllerOf(Entity* ship)
{
    return ship != nullptr ? ship->GetComponent<PlayerShipController>() : nullptr;
}
}

// A ship without a Ship component counts as carrying nothing.
std::int32_t CountCargo(const Entity& ship)
{
    const Ship* hull = ship.GetComponent<Ship>();
    if (hull == nullptr)
        return 0;
    return static_cast<std::int32_t>(std::count_if(hull->buildings.begin(), hull->buildings.end(),
                                                   [](const auto& tile)
                                                   { return tile.second.type == BuildingType::CargoTile; }));
}

// A tutorial run returns before anything changes, so its cargo tiles stay on the ship and its
// money is untouched.
void PayOutDelivery(Entity& ship, bool tutorial)
{
    PlayerShipController* controller = ship.GetComponent<PlayerShipController>();
    Ship* hull = ship.GetComponent<Ship>();
    if (controller == nullptr || hull == nullptr || tutorial)
        return;
    // The payout is worked out before the tiles are erased below, because it counts them.
    const DeliveryPayout payout =
        PayDelivery(CountCargo(ship), CurrentDifficulty(), controller->currentLevel, runDestroyPayout);
    controller->money += payout.cargo;
    controller->money += payout.levelBonus + payout.destroyed;
    std::erase_if(hull->buildings, [](const auto& tile) { return tile.second.type == BuildingType::CargoTile; });
}

// With a height of 1080, scale 1 and roomTop 700, 380 pixels are left: 3.8 rows round down to 3,
// so 9 crates. If the text reaches below the screen the row count is negative, and the minimum of
// one row gives 3.
int RewardScene::BoxCap(int height, float scale, float roomTop)
{
    const int rows = static_cast<int>(std::floor((static_cast<float>(height) - roomTop) / (scale * BoxSide)));
    return 3 * std::max(rows, 1);
}

// The world's origin is the middle of the screen and y grows upward. On a screen 1080 high at
// scale 1 the bottom edge is at -540, so crate 0 has its centre at (-100, -490) and crate 4, the
// middle of the second row, at (0, -390).
Vec2f RewardScene::BoxLanding(int j, int height, float scale)
{
    const int column = j % 3;
    const int row = j / 3;
    return {static_cast<float>(column - 1) * BoxSide,
            static_cast<float>(row) * BoxSide - (static_cast<float>(height) / scale) / 2.0f + BoxSide / 2.0f};
}

void RewardScene::Init()
{
    // The overlays are named after the current scene kind, so it must be set before
    // StartEnterOverlay below.
    currentSceneKind = SceneKind::Reward;
    buildState.buildMode = false;
    optionPicked = false; // the delivery earns an upgrade, picked at the station
    ProjectileManager::Get().DestroyAll();
    SetCamera("RewardCam");
    HideBuildHud(buildHud);
    // Clears what an earlier visit left, the leaving flag included; without this a second delivery
    // could not be left.
    state = {};

    EntityManager& entities = EntityManager::Get();
    entities.MakeEntity("StarsBackground", "");
    Entity* player = entities.GetPlayerShip();
    // The level goes up here, before the count-up, so the bonus line, the payout and the victory
    // test all see the raised level.
    if (AdvanceToSelectedStation())
        if (PlayerShipController* controller = ControllerOf(player))
            ++controller->currentLevel;

    if (player != nullptr)
    {
        // The ship waits out of view; its keys would only fire its engines out there.
        for (Entity* ship : entities.FindEntities("PlayerShip"))
            if (Transform* transform = ship->GetComponent<Transform>())
                transform->position = OutOfView;
        if (Transform* transform = player->GetComponent<Transform>())
            transform->position = OutOfView;
        if (PlayerShipController* controller = ControllerOf(player))
            controller->controlsEnabled = false;
        const float h = UiHeight();
        CreateFloatingText("MoneyText", "$0", "C", 0.0f, -h * 0.25f, true, {1.0f, 1.0f, 1.0f, 1.0f},
                           "KodeMono-Bold@200");
        // On a short screen the counter comes down until its top is on the screen.
        if (UiFloatingText* money = FindNamed<UiFloatingText>("MoneyText"))
            money->pos.y = std::max(money->pos.y, TextMargin - h / 2.0f + money->size.y / 2.0f);
        // The signs stand 36% of the visible width to either side of the middle, on the bottom
        // edge: at 1920 pixels and scale 1, x is -691.2 and 691.2.
        const float sideX = static_cast<float>(screenWidth) / windowScale * 0.36f;
        const float bottom = -Height() / windowScale / 2.0f;
        for (const float x : {-sideX, sideX})
            if (Entity* signs = entities.MakeEntity("MoneySign", ""))
                if (Transform* transform = signs->GetComponent<Transform>())
                    transform->position = {x, bottom};
        // Both lines start fully transparent and blank; BonusLines writes their labels, fades them
        // in and slides them to their places.
        for (const char* name : {"BonusText", "BonusText2"})
            CreateFloatingText(name, " ", "C", 0.0f, h / 6.0f, true, {1.0f, 1.0f, 1.0f, 0.0f}, "PixelOperatorHB8@55");
        // The prompt must exist before SetUpBoxes, which measures it to find how high the pile may
        // reach.
        CreateFloatingText("ContinueText", "Press Space to Continue...", "C", 0.0f, PromptY, true,
                           {1.0f, 1.0f, 1.0f, 0.0f}, "PixelOperatorMono@28");
        SetUpBoxes(player);
    }
    StartEnterOverlay();
    PlaySong(RandomInt(0, 1) == 0 ? "Room To Grow" : "Computer Ambient");
}

// Needs a non-null player. The cargo's total value comes from the full tile count, while the
// number of crates is limited by the room on the screen.
void RewardScene::SetUpBoxes(Entity* player)
{
    state.cargoTiles = CountCargo(*player);
    state.cargoTotal = static_cast<float>(state.cargoTiles) * CargoValueOf(CurrentDifficulty());
    // The pile keeps below the prompt, the lowest of the texts.
    float roomTop = UiHeight() / 2.0f + PromptY;
    if (const UiFloatingText* prompt = FindNamed<UiFloatingText>("ContinueText"))
        roomTop = AnchorPoint(*prompt).y + MeasureText(prompt->font, prompt->label).y + TextMargin;
    state.boxCap = BoxCap(screenHeight, windowScale, roomTop * uiScale); // the text in points, the pile in pixels
    // With 20 tiles and a cap of 9, nine crates fall and each is worth a ninth of the value of all
    // 20.
    const int shown = std::min(static_cast<int>(state.cargoTiles), state.boxCap);
    for (int j = 0; j < shown; ++j)
    {
        FallingBox box;
        box.entity = EntityManager::Get().MakeEntity("FallingBox", "");
        // The crate starts straight above its landing place, so it falls without moving sideways.
        box.start = {BoxLanding(j, screenHeight, windowScale).x, Height()};
        box.targetHeight = BoxLanding(j, screenHeight, windowScale).y;
        if (Transform* transform = box.entity != nullptr ? box.entity->GetComponent<Transform>() : nullptr)
        {
            transform->position = box.start;
            transform->size = {BoxSide, BoxSide};
        }
        // A crate whose entity could not be made is still listed, so its share still reaches the
        // counter.
        state.boxes.push_back(box);
    }
}

void RewardScene::Update(float dt)
{
    state.elapsed += dt;
    DropBoxes(dt);
    if (UiFloatingText* money = FindNamed<UiFloatingText>("MoneyText"))
        money->label = "$" + GroupedWholeNumber(state.shownMoney);
    // With no cargo the list is empty and this is true at once, so the bonus lines start without
    // waiting for a crate.
    const bool allLanded =
        std::all_of(state.boxes.begin(), state.boxes.end(), [](const FallingBox& box) { return box.landed; });
    if (allLanded)
        BonusLines(dt);

    // A press made here, not a key still held from the flight (the tutorial asks the player
    // to boost into the station), so the count-up is seen.
    const InputFrame& input = InputSystem::Get().Frame();
    if (UiFloatingText* prompt = FindNamed<UiFloatingText>("ContinueText"))
        prompt->label = ContinuePrompt();
    // Space works at any point of the count-up, since the payment does not depend on it. The
    // leaving flag keeps a second press from paying twice.
    if (input.Pressed(Action::Continue) && !input.devWindowFocused && !state.leaving)
        Leave();
    // Needed on every update, also after leaving: it waits for the fade to end and then switches
    // the scene.
    FollowSceneFlow();
}

// Starts the crates one by one, moves them along and adds each one's share to the counter as it
// lands. It also sets off the confetti and slows the money signs.
void RewardScene::DropBoxes(float dt)
{
    const int shown = static_cast<int>(state.boxes.size());
    if (shown > 0 && state.elapsed >= FirstBoxDelay && state.boxesStarted < shown)
    {
        state.sinceLastBox += dt;
        // Nine crates start a third of a second apart, so the last one starts about 2.67 seconds
        // after the first.
        const float interval = DropSeconds / static_cast<float>(shown);
        // The first crate does not wait for an interval. At most one starts per update, so a long
        // frame delays the rest instead of dropping several together.
        if (state.boxesStarted == 0 || state.sinceLastBox >= interval)
        {
            state.boxes[static_cast<std::size_t>(state.boxesStarted)].started = true;
            ++state.boxesStarted;
            state.sinceLastBox = 0.0f;
        }
    }
    for (FallingBox& box : state.boxes)
    {
        if (!box.started || box.landed)
            continue;
        box.progress = std::min(box.progress + deltaTime, 1.0f);
        if (box.progress >= 1.0f)
        {
            box.landed = true;
            // Every crate carries an even share, so a pile that cannot show all the cargo
            // still counts all of it.
            state.shownMoney += state.cargoTotal / static_cast<float>(shown);
            PlayCargoScore();
        }
    }
    if (shown > 0 && state.boxesStarted == shown && !state.confettiMade)
    {
        // Set even when no confetti is made, because the same flag lets the money signs slow down
        // below.
        state.confettiMade = true;
        // Confetti flickers: not in photosensitive mode.
        if (!epilepsyMode)
            EntityManager::Get().MakeEntity("ConfettiEmitter", "");
    }
    if (state.confettiMade)
        state.moneySignSpeed = std::max(state.moneySignSpeed - SignSlowdown * dt, SlowestSign);
    for (Entity* signs : EntityManager::Get().FindEntities("MoneySign"))
        if (ParticleEmitter* emitter = signs->GetComponent<ParticleEmitter>())
            emitter->velocity.y = state.moneySignSpeed;
}

// Steps through bonusStep: 0 and 1 each show one line for LineSeconds and then add its amount to
// the counter, and 2 blinks the prompt until the scene is left.
void RewardScene::BonusLines(float dt)
{
    const float h = UiHeight();
    const bool tutorial = tutorialRun;
    Entity* player = EntityManager::Get().GetPlayerShip();
    const PlayerShipController* controller = ControllerOf(player);
    if (state.bonusStep < 2)
    {
        const bool first = state.bonusStep == 0;
        UiFloatingText* line = FindNamed<UiFloatingText>(first ? "BonusText" : "BonusText2");
        float amount = 0.0f;
        if (first)
        {
            const int level = controller != nullptr ? controller->currentLevel : 1;
            // In the tutorial this line makes up the difference, so the counter ends on
            // startingMoney. If that were 500, with 120 for cargo and 30 for destroyed tiles, it
            // would add 350. Otherwise a level of 3 pays twice the constant.
            amount = tutorial ? startingMoney - state.cargoTotal - runDestroyPayout
                              : static_cast<float>(level - 1) * levelBonusConstant;
            if (line != nullptr)
                line->label = "Level Completion +$" + std::to_string(static_cast<long long>(amount));
        }
        else
        {
            amount = runDestroyPayout;
            if (line != nullptr)
                line->label = std::to_string(runDestroyedEnemyTiles) + " Enemy Tiles Destroyed: +$" +
                              std::to_string(static_cast<long long>(amount));
        }
        state.bonusTimer += dt;
        const float t = std::min(state.bonusTimer, LineSeconds);
        if (line != nullptr)
        {
            // A quarter of a sine wave: opacity 0 at the start, about 0.71 halfway and 1 at the
            // end.
            line->textColor.a = std::fabs(std::sin(t * 0.5f * Pi));
            const float to = BonusLineY[first ? 0 : 1];
            // Moves in a straight line from h / 6 to its place: with h = 720 the second line goes
            // from 120 to 50 and is at 85 halfway.
            line->pos.y = h / 6.0f + (to - h / 6.0f) * t;
        }
        // The amount is added once, when the line is done. This does not need the text to exist,
        // so a missing line cannot hold up the prompt.
        if (state.bonusTimer >= LineSeconds)
        {
            PlayCargoScore();
            state.shownMoney += amount;
            state.bonusTimer = 0.0f;
            ++state.bonusStep;
        }
        return;
    }
    state.continueBlink += deltaTime * 0.5f;
    // Half a sine wave over each blink: invisible at 0, full at 0.5 and invisible again at 1,
    // where it starts over without a jump.
    if (UiFloatingText* prompt = FindNamed<UiFloatingText>("ContinueText"))
        prompt->textColor.a = std::fabs(std::sin(std::min(state.continueBlink, 1.0f) * Pi));
    if (state.continueBlink >= 1.0f)
        state.continueBlink = 0.0f;
}

// Picks the next scene, then pays and saves. Setting leaving first keeps Update from calling this
// again.
void RewardScene::Leave()
{
    state.leaving = true;
    Entity* player = EntityManager::Get().GetPlayerShip();
    const PlayerShipController* controller = ControllerOf(player);
    const int level = controller != nullptr ? controller->currentLevel : GetWeightedLevel();
    const bool victory = DeliveryWinsTheCampaign(level, endlessMode);
    // A fade already under way keeps its destination, but the delivery is still paid and saved
    // below.
    if (!transitionActive)
    {
        nextScene = static_cast<int>(victory ? SceneKind::Victory : SceneKind::Station);
        StartExitOverlay();
    }
    if (player != nullptr)
    {
        // Paying comes before saving, so the save holds the new money and a ship without its cargo
        // tiles.
        PayOutDelivery(*player, tutorialRun);
        // What the delivery paid is saved at once: the last one leads to the victory screen
        // and on to the title, not back to the station that would save it.
        if (!tutorialRun)
            if (const std::optional<std::string> failed = SavePlayerShip())
                UiSystem::Get().ShowNotice(*failed);
    }
}

void RewardScene::Draw()
{
    for (const FallingBox& box : state.boxes)
    {
        Transform* transform = box.entity != nullptr ? box.entity->GetComponent<Transform>() : nullptr;
        if (transform == nullptr)
            continue;
        // The fall slows toward the landing, as 2p - p * p gives 0.75 at half progress. From 1080
        // down to -490 the crate is then at -97.5.
        const float p = box.progress;
        transform->position = {box.start.x, box.start.y + (box.targetHeight - box.start.y) * (2.0f * p - p * p)};
        transform->size = {BoxSide, BoxSide};
    }
    for (Entity* confetti : EntityManager::Get().FindEntities("ConfettiEmitter"))
    {
        // Placed again on each draw at the middle of the top edge, so it follows a change of
        // window size or scale.
        if (Transform* transform = confetti->GetComponent<Transform>())
            transform->position = {0.0f, Height() / 2.0f / windowScale};
        if (ParticleEmitter* emitter = confetti->GetComponent<ParticleEmitter>())
            emitter->rangeBox.x = static_cast<float>(screenWidth) / 2.0f;
    }
}

void RewardScene::Exit()
{
    // Finds the overlays by the current scene kind, so it must run while that is still Reward.
    RemoveSceneOverlays();
    for (const char* name : TextNames)
        for (Entity* text : EntityManager::Get().FindEntities(name))
            text->isDestroyed = true;
    HideBuildHud(buildHud);
    EntityManager::Get().ClearEntitiesExcept({"PlayerShip"});
    // The crates hold plain pointers to entities that were just cleared, so the list must not
    // outlive them.
    state.boxes.clear();
}
