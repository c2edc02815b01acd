#pragma once

#include "ui/ButtonStyle.h"

// The game's button looks.

// The menus' buttons: dark glass with a cyan rim that lights up under the mouse.
ButtonStyle MenuButtonStyle();
