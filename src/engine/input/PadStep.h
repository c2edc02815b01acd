#pragma once

#include "engine/Vec2.h"
#include "engine/input/InputFrame.h"

// One step the player asked for with the pad this frame: a d-pad button going down, or the
// left stick crossing half way. (0, 0) for none; y is +1 downward, as on the screen. Menus,
// the map and the station's build cursor move by it.
Vec2i PadStep(const InputFrame& input);
