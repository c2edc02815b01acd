#pragma once

#include "game/content/Difficulty.h"

#include <cstdint>
#include <string>
#include <vector>

class GameApp;

// One flight of a campaign, as the reference player flew it.
struct RunRecord
{
    int run = 0;   // 1 for the campaign's first flight
    int level = 0; // deliveries made before it, plus one
    int weightedLevel = 0;
    Difficulty difficulty = Difficulty::Normal;
    float moneyAtLaunch = 0.0f;
    float shipValue = 0.0f; // what the tiles and guns flown cost
    int tilesAtLaunch = 0;
    int cargoAtLaunch = 0;
    int gunsAtLaunch = 0;
    float flightSeconds = 0.0f; // from the first frame of control to arrival or loss
    int enemiesMet = 0;         // enemy ships that came within reach
    int groupsMet = 0;          // of those, the ones met apart from the last by a few seconds
    int enemiesDestroyed = 0;
    int tilesLost = 0;
    int cargoDelivered = 0;
    float earned = 0.0f;        // the purse after the reward less the purse at launch
    float destroyPayout = 0.0f; // of that, what destroying enemy and asteroid tiles paid
    bool lost = false;
    bool timedOut = false; // still flying when the limit ran out
};

struct CampaignOptions
{
    std::uint32_t seed = 1;
    Difficulty difficulty = Difficulty::Normal; // the station picked on every map
    // After this many ships lost in a row the player takes the Easy station until it delivers
    // again, as a player stuck on one level does; 0: never. "Play Again" restores the ship
    // and the purse saved at READY, so without it a ship too weak for its level loses the
    // same flight to the end of the campaign.
    int easyAfterLosses = 2;
    int maxRuns = 60;
    bool playTutorial = false;         // fly the tutorial instead of skipping it
    float flightLimitSeconds = 900.0f; // a flight still going then counts as timed out
};

struct CampaignResult
{
    std::vector<RunRecord> runs;
    bool tutorialArrived = false; // when the tutorial was flown
    bool won = false;
    std::string stoppedBy; // why a campaign that was not won ended
    float startingPurse = 0.0f;
    float firstShipValue = 0.0f;
    float gameSeconds = 0.0f; // of frames played, menus and stations included
};

// Plays a campaign from the main menu in a headless game that has been started: New Game,
// the tutorial (flown or skipped), then station, map and flight until victory, maxRuns, or
// the game stops. Every frame is the game's own update, driven by the UI library's input.
CampaignResult PlayCampaign(GameApp& app, const CampaignOptions& options);

// The campaign's flights as CSV lines, a header first; every line says whether it was won.
std::string RunsCsv(std::uint32_t seed, const CampaignResult& campaign);
