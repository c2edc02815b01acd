#pragma once

#include "game/scenes/TransportScene.h"

#include <array>

class Entity;
class Sound;

// The lose texts at a window scale of 1: one height, the five texts' widths.
inline constexpr float LoseTextHeight = 90.0f;
inline constexpr std::array<float, 5> LoseTextWidths = {678.0f, 829.0f, 754.0f, 984.0f, 832.0f};

// One frame of a lost ship: for three seconds the world slows to a stop while the camera
// closes in and tiles blow up one after another; then the wreck goes at once, the screen
// flashes white (not in photosensitive mode), the camera pulls back and the lose text beats.
// The death sound plays once.
void RunDeathSequence(TransportRun& run, Entity& player, Sound& deathSound, float dt);
