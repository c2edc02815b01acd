#pragma once

#include "audio/Sound.h"
#include "engine/Vec2.h"
#include "engine/scene/IScene.h"

#include <optional>

class Entity;

// Where a flight is: the death sequence and the tutorial steps. Reset when a flight starts.
struct TransportRun
{
    bool playerDead = false;
    bool deathFinished = false;
    float deathSlowdown = 1.0f; // 1 to 0 over the three seconds after death
    float deathExplosionTimer = 0.3f;
    float deathShakeIntensity = 0.0f;
    bool deathShakeStarted = false;
    bool musicWoundDown = false;
    float flashAlpha = 1.0f;
    int flashParticlesLeft = 1;
    float loseTextPulse = 0.0f;
    float savedZoom = 1.0f; // the last values while the player lived
    Vec2f savedVelocity;
    float savedRotationalVelocity = 0.0f;
    float savedRotation = 0.0f;
    int initialTileCount = 0;
    int deathTextVariant = 1; // which of the five lose texts

    float tutorialDelay = 3.0f; // seconds before the first step
    int tutorialStep = 0;       // 0 move, 1 turn, 2 deliver, 3 boost
    float tutorialStepTimer = 2.0f;
    float arrowIntroProgress = 0.0f; // 0 to 1: the arrow flying from the ship to the edge
    float savedArrowSize = 100.0f;
};

// The cargo run itself: from the origin to the end point through what the event system
// sends, with the arrow toward the end point and the boost bar; the wreck and the game-over
// panel when the control room is lost; the guided first run of a new game.
class TransportScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    const TransportRun& Run() const { return run; }
    bool SkipTutorialAsked() const { return skipTutorialAsked; }

    // The two answers to "Skip the Tutorial?".
    void SkipTutorial();
    void PlayTutorial();

    // Ends the run when the ship has reached the end point: once, with the success stinger,
    // toward the reward scene.
    void CheckArrival(Entity& player);

private:
    void PreparePlayerShip();
    void BuildUi();
    void AskToSkipTutorial();
    void UpdateTransportUi();

    TransportRun run;
    bool skipTutorialAsked = false;
    // The configured end-point distance while a tutorial's shorter one stands in.
    std::optional<float> savedEndPointDistance;
    Sound deathSound;
    Sound tutorialThrusterSound;
};

// Makes a ship entity the player's: named "PlayerShip", with its controller.
void TurnIntoPlayerShip(Entity& ship);
