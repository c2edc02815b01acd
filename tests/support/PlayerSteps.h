#pragma once

#include "support/GameProcess.h"
#include "support/TestEnvironment.h"
#include "support/XInput.h"

#include <GLFW/glfw3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <thread>

// What a player does with the real binary on the 1920 × 1080 virtual screen, step by step,
// with pauses long enough for a slow software-rendered frame to take each input up, and
// what the save on disk says afterwards.
namespace steps
{
using namespace std::chrono_literals;

// Where things are at the station: the HUD's tile buttons, the READY key, and the ship's
// cells, 80 pixels apart around the control room at the centre.
constexpr int Cell = 80;
constexpr int CentreX = 960, CentreY = 540;
constexpr int TileButtonX = 62;
constexpr int CargoButtonY = 630;
constexpr int ReadyX = 1790, ReadyY = 1029;
// The main menu's buttons, one under the other.
constexpr int MenuX = 960, NewGameY = 825, ContinueY = 890;
// The first upgrade card the station offers a ship.
constexpr int FirstCardX = 712, FirstCardY = 560;

inline void Pause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

inline void PointAt(int x, int y)
{
    xinput::JumpTo(x, y, [] { Pause(600ms); });
}

// The centre of the ship's cell (x, y) at the station; y grows upward.
inline void PointAtCell(int x, int y)
{
    PointAt(CentreX + x * Cell, CentreY - y * Cell);
}

inline void Click(int button = GLFW_MOUSE_BUTTON_LEFT)
{
    xinput::Button(button, true);
    Pause(400ms);
    xinput::Button(button, false);
    Pause(400ms);
}

// A pencil stroke from the cursor's cell across `cells` cells to the right.
inline void StrokeRight(int cells)
{
    xinput::Button(GLFW_MOUSE_BUTTON_LEFT, true);
    Pause(500ms);
    for (int i = 0; i < cells; ++i)
    {
        // The game's cursor moves twice the mouse's movement.
        xinput::MoveBy(Cell / 4, 0);
        Pause(400ms);
        xinput::MoveBy(Cell / 4, 0);
        Pause(400ms);
    }
    xinput::Button(GLFW_MOUSE_BUTTON_LEFT, false);
    Pause(500ms);
}

// A click on a window pixel, and the pause a slow frame needs to take it up.
inline void ClickAt(int x, int y)
{
    PointAt(x, y);
    Click();
    Pause(800ms);
}

inline void CtrlTap(int key)
{
    xinput::Key(GLFW_KEY_LEFT_CONTROL, true);
    Pause(200ms);
    xinput::Tap(key);
    Pause(200ms);
    xinput::Key(GLFW_KEY_LEFT_CONTROL, false);
    Pause(800ms);
}

// Past the logos to the main menu; the number of output lines read by then, or -1. A key
// pressed before a slow start has shown the logos is not seen, so a player presses again.
inline int OpenMainMenu(GameProcess& game)
{
    Pause(2500ms);
    int seen = -1;
    for (int attempt = 0; attempt < 3 && seen < 0; ++attempt)
    {
        xinput::Tap(GLFW_KEY_SPACE);
        seen = game.WaitForOutput("Switching to scene MainMenuScene", 6.0);
    }
    if (seen >= 0)
        Pause(2000ms);
    return seen;
}

inline nlohmann::json ReadSave(const GameProcess& game)
{
    std::ifstream in(game.SaveFolder() + "Saves/ShipMainSave.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Tile kinds by count, and the turrets, of a saved ship.
inline std::map<std::string, int> TileCounts(const nlohmann::json& save)
{
    std::map<std::string, int> counts;
    for (const auto& pair : save["components"]["Ship"]["buildings"])
    {
        ++counts[pair[1]["type"].get<std::string>()];
        if (pair[1].contains("turret") && !pair[1]["turret"].is_null())
            ++counts["turrets"];
    }
    return counts;
}

inline float Money(const nlohmann::json& save)
{
    return save["components"]["PlayerShipController"]["money"].get<float>();
}

inline int Level(const nlohmann::json& save)
{
    return save["components"]["PlayerShipController"].value("currentLevel", 1);
}

// The map's first marker: the top centre of the screen, where the current station's first
// destination always lies.
constexpr int MarkerX = 960, MarkerY = 176;
// The "Yes" of "Skip the Tutorial?", in the panel at the centre of the screen.
constexpr int SkipYesX = 850, SkipYesY = 585;
constexpr int SkipNoX = 1070;
// "Play Again" on the game-over panel, a quarter of the screen below its centre.
constexpr int PlayAgainX = 960, PlayAgainY = 810;

// Where the edge arrow toward the end point is, as a direction from the screen's centre:
// the arrow sits about 110 pixels in from an edge, bright cyan among the dark sky. None
// while the end point is in view.
inline std::optional<std::pair<float, float>> ArrowDirection()
{
    const GameProcess::Screen screen = GameProcess::GrabScreen();
    double sx = 0.0, sy = 0.0;
    int count = 0;
    for (int y = 0; y < screen.height; y += 2)
        for (int x = 0; x < screen.width; x += 2)
        {
            const int fromEdge = std::min({x, y, screen.width - 1 - x, screen.height - 1 - y});
            if (fromEdge < 40 || fromEdge > 200)
                continue;
            const unsigned p = screen.At(x, y);
            const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            if (r < 120 && g > 170 && b > 190)
            {
                sx += x;
                sy += y;
                ++count;
            }
        }
    if (count < 20)
        return std::nullopt;
    return std::pair{static_cast<float>(sx / count - screen.width / 2.0),
                     static_cast<float>(screen.height / 2.0 - sy / count)};
}

// Thrusts toward the end point by the edge arrow until the game reports the reward scene;
// the number of output lines read by then, or -1. The keys give only eight directions, and
// a ship held on the nearest of them can pass the end point wide on every approach; so each
// axis is pulsed in proportion to its part of the arrow's direction (a running remainder
// decides each short step), and the ship's mean course points at the end point itself.
// While the end point is in view the last course is kept: it came into view along it.
// onTheWay, when given, is called about every 150 ms with the seconds flown so far.
inline int FlyToTheEndPoint(GameProcess& game, int seen, double seconds,
                            const std::function<void(double flown)>& onTheWay = {})
{
    const int keys[] = {GLFW_KEY_W, GLFW_KEY_S, GLFW_KEY_A, GLFW_KEY_D};
    bool held[4] = {};
    const auto hold = [&](int i, bool down)
    {
        if (held[i] != down)
            xinput::Key(keys[i], down);
        held[i] = down;
    };
    // Up and right, in the screen's frame, as fractions of full thrust.
    float course[2] = {0.0f, 0.0f};
    float remainder[2] = {0.0f, 0.0f};
    const auto start = std::chrono::steady_clock::now();
    int reached = -1;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds)
    {
        reached = game.WaitForOutput("Switching to scene RewardScene", 0.05, seen);
        if (reached >= 0)
            break;
        if (const auto direction = ArrowDirection())
        {
            const auto [dx, dy] = *direction;
            const float length = std::max(std::hypot(dx, dy), 1.0f);
            course[0] = dy / length;
            course[1] = dx / length;
        }
        bool on[2] = {};
        for (int axis = 0; axis < 2; ++axis)
        {
            remainder[axis] += std::fabs(course[axis]);
            on[axis] = remainder[axis] >= 0.5f;
            if (on[axis])
                remainder[axis] -= 1.0f;
        }
        hold(0, on[0] && course[0] > 0.0f);
        hold(1, on[0] && course[0] < 0.0f);
        hold(2, on[1] && course[1] < 0.0f);
        hold(3, on[1] && course[1] > 0.0f);
        Pause(150ms);
        if (onTheWay)
            onTheWay(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (int i = 0; i < 4; ++i)
        hold(i, false);
    return reached;
}

// Rewrites a JSON file of this test's copy of the game folder, keeping its key order (the
// order of an archetype's components matters).
template <typename Change>
void EditGameFile(const std::string& relative, Change change)
{
    const std::string path = TestEnv().gameFolder + "/" + relative;
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(std::ifstream(path));
    change(value);
    std::ofstream(path) << value.dump(2);
}

// From the main menu: New Game, "Yes" to skipping the tutorial, and the station's first
// upgrade picked; the number of output lines read by then, or -1.
inline int NewGameToTheStation(GameProcess& game, int seen)
{
    PointAt(MenuX, NewGameY);
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    if (seen < 0)
        return -1;
    Pause(1500ms);
    game.Screenshot("campaign-01-skip-tutorial.png");
    PointAt(SkipYesX, SkipYesY);
    Click();
    seen = game.WaitForOutput("Switching to scene StationScene", 10.0, seen);
    if (seen < 0)
        return -1;
    Pause(2500ms);
    PointAt(FirstCardX, FirstCardY);
    Click();
    return seen;
}

// Past the logos, then the same.
inline int StartAtTheStation(GameProcess& game)
{
    const int seen = OpenMainMenu(game);
    return seen < 0 ? -1 : NewGameToTheStation(game, seen);
}

// Cargo in a row right of the control room, generators under it, a port above it with the
// shop's first turret.
inline void BuildCargoRunner()
{
    PointAt(TileButtonX, CargoButtonY);
    Click();
    PointAtCell(1, 0);
    StrokeRight(2);
    xinput::Tap(GLFW_KEY_4);
    PointAtCell(-1, -1);
    StrokeRight(3);
    xinput::Tap(GLFW_KEY_1);
    PointAtCell(0, 1);
    Click();
    Click(GLFW_MOUSE_BUTTON_RIGHT);
    Pause(800ms);
    xinput::MoveBy(30, 12);
    Pause(800ms);
    Click();
    Pause(800ms);
}

// In this test's copy of the game tiles of these kinds cannot break, so a walk whose ship is
// built of them always arrives.
inline void TilesThatHold(std::initializer_list<const char*> kinds)
{
    EditGameFile("Configs/Buildings.json",
                 [kinds](nlohmann::ordered_json& config)
                 {
                     for (const char* kind : kinds)
                         config["Building Health"][kind] = 1.0e9;
                 });
}

// In this test's copy of the game nothing is sent against the ship before it arrives: a
// walk about the campaign's course, not its fights.
inline void SendNoEnemies()
{
    EditGameFile("Configs/Events.json",
                 [](nlohmann::ordered_json& config)
                 {
                     for (const char* timeline : {"Ship Groups", "Event Groups"})
                     {
                         config[timeline]["timeBefore"]["duration"] = 100000.0;
                         config[timeline]["timeBefore"]["currentTime"] = 100000.0;
                     }
                 });
}

// READY, then the map's first destination, which launches the flight three seconds later.
// atTheMap runs once the map shows, before the destination is chosen.
inline int LaunchToTheFirstStation(GameProcess& game, int seen, const std::string& shotPrefix,
                                   const std::function<void()>& atTheMap = {})
{
    PointAt(ReadyX, ReadyY);
    Click();
    seen = game.WaitForOutput("Switching to scene LevelSelectScene", 10.0, seen);
    if (seen < 0)
        return -1;
    Pause(1500ms);
    if (atTheMap)
        atTheMap();
    PointAt(MarkerX, MarkerY);
    Pause(1000ms);
    game.Screenshot(shotPrefix + "-map-tooltip.png");
    Click();
    Pause(1000ms);
    game.Screenshot(shotPrefix + "-map-countdown.png");
    return game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
}
}
