/*
 * Defines the one shared collider debug flag, off at start.
 */
#include "game/ships/ShowColliders.h"

bool showColliders = false;
