#pragma once

#include "game/scenes/TransportScene.h"

class Entity;

// One frame of the guided first flight, at its current step (run.tutorialStep): move until
// the ship has moved for three seconds, turn for two, then the arrow to the end point flies
// from the ship to the screen's edge while the world holds still (the flight and the
// tutorial's enemy start as it lands), and boost once the end point is near. Each step shows
// its picture on the side of the screen away from the arrow.
void RunTutorialStep(TransportRun& run, Entity* player, float dt);
