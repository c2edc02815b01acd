#pragma once

#include "ui/ButtonStyle.h"

// The game's button looks.

// The menus' buttons: dark glass with a cyan rim that lights up under the mouse.
ButtonStyle MenuButtonStyle();

// The station's READY button: a bold green-lit launch key.
ButtonStyle ReadyButtonStyle();
// The same key, unlit and red-rimmed, while the ship cannot launch.
ButtonStyle NotReadyButtonStyle();
