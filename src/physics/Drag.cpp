/*
 * Holds the one drag value that PhysicsAdvanced::Update reads each step.
 */
#include "physics/Drag.h"

float dragCoefficient = 0.1f;
