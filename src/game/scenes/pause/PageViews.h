#pragma once

#include "game/scenes/PauseScene.h"

#include <string>

namespace pause_menu
{
// A page of the menu: its header, whether the navigation column shows, what it shows in the
// content area each frame (openSlider: the option pages' open slider), and whether it has
// sliders (another page closes the open one).
struct PageView
{
    const char* header;
    bool withNavigation;
    void (*show)(std::string& openSlider);
    bool hasSliders = false;
};

const PageView& ViewOf(PausePage page);
}
