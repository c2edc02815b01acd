#pragma once

// How fast a body's speed and spin fade toward what its acceleration holds: per second, as a
// share of the speed. The balancing's "Drag Coefficient" sets it.
extern float dragCoefficient;
