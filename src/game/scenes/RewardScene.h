#pragma once

#include "engine/Vec2.h"
#include "engine/scene/IScene.h"

#include <cstdint>
#include <vector>

class Entity;

// One crate of the count-up, falling from the top of the screen onto its pile.
struct FallingBox
{
    Entity* entity = nullptr;
    Vec2f start;
    float targetHeight = 0.0f;
    float progress = 0.0f; // 0 to 1 along the fall
    bool started = false;
    bool landed = false;
};

// Where the count-up is. Reset when the scene starts.
struct RewardState
{
    std::vector<FallingBox> boxes;
    std::int32_t cargoTiles = 0; // delivered, shown or not
    int boxCap = 0;
    int boxesStarted = 0;
    float cargoTotal = 0.0f; // what the delivered cargo pays
    float shownMoney = 0.0f; // the counter
    float elapsed = 0.0f;    // seconds since the scene started
    float sinceLastBox = 0.0f;
    float moneySignSpeed = 200.0f;
    bool confettiMade = false;
    int bonusStep = 0; // 0 first line, 1 second line, 2 the prompt
    float bonusTimer = 0.0f;
    float continueBlink = 0.0f;
    bool leaving = false;
};

// The crates of delivered cargo pile up while the counter counts their value, then the level
// bonus and the destroy payout are added; Space pays out and goes on to the station, or to
// victory after the last delivery of the campaign. From the top: the counter, the two bonus
// lines, the prompt, and the pile standing on the bottom edge below them all.
class RewardScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    // Places the crates and keeps the confetti over the screen.
    void Draw() override;
    void Exit() override;

    const RewardState& State() const { return state; }

    // How many crates a screen of that height has room for below roomTop (pixels from its
    // top), so the pile stays clear of the text above it: three columns, a row each 100 world
    // units (scale pixels each), and at least one row however little room there is.
    static int BoxCap(int height, float scale, float roomTop);
    // Where crate j of a pile lands on a screen of that height: three columns 100 apart,
    // rows of 100 from the bottom.
    static Vec2f BoxLanding(int j, int height, float scale);

private:
    void SetUpBoxes(Entity* player);
    void DropBoxes(float dt);
    void BonusLines(float dt);
    void Leave();

    RewardState state;
};

// The cargo tiles on the player's ship.
std::int32_t CountCargo(const Entity& ship);
// Delivers the cargo: pays what the economy rules give (outside a tutorial run) and takes
// every cargo tile off the ship.
void PayOutDelivery(Entity& ship, bool tutorial);
