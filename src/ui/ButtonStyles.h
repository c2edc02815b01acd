#pragma once

#include "ui/ButtonStyle.h"

// The game's button looks.

// The menus' buttons: dark glass with a cyan rim that lights up under the mouse.
ButtonStyle MenuButtonStyle();

// The station's READY button: a bold green-lit launch key.
ButtonStyle ReadyButtonStyle();
// The same key, unlit and red-rimmed, while the ship cannot launch.
ButtonStyle NotReadyButtonStyle();

// The pause menu's looks: a grey label on dark glass that lights white under the mouse; the
// lit magenta of the page or option that is on; the violet of a question's answers.
ButtonStyle PauseNormalStyle();
ButtonStyle PauseSelectedStyle();
ButtonStyle PauseQuestionStyle();
