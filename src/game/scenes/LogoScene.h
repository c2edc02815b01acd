#pragma once

#include "engine/scene/IScene.h"

// The studio logo shown at start-up, before the main menu.
class LogoScene : public IScene
{
};
