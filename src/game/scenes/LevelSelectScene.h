#pragma once

#include "engine/Vec2.h"
#include "engine/scene/IScene.h"

#include <array>

class Entity;

// The star map between runs: the three stations the current one offers, each with its
// details on hover; a click starts a three-second countdown to the flight there, a second
// click takes it back, and Back returns to the station.
class LevelSelectScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    // Places the markers and the course lines for this frame's zoom.
    void Draw() override;
    void Exit() override;

    // The world point of a map position at the current zoom.
    static Vec2f MapToWorld(Vec2f mapPosition);

private:
    void PlaceLine(Entity* line, Vec2f from, Vec2f to);

    std::array<Entity*, 3> markers{};
    std::array<Entity*, 4> lines{}; // one to each marker, then the course already flown
    std::array<Vec2f, 3> iconSizes{};
    std::array<float, 3> dashOffsets{};
    int padChoice = 1; // the destination the pad points at: the middle one first
};
