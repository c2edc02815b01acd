#pragma once

#include "game/economy/AugmentList.h"

#include <optional>

// What the picker remembers between frames: the card under the mouse, so its sound plays
// once per visit.
struct UpgradePickerState
{
    std::optional<std::size_t> hoveredCard;
};

// The upgrade picker the station shows while a pick is pending (optionPicked false) and the
// pause menu is closed: a centred window "AugmentPicker", "Select an Upgrade", and one card
// per offered kind with the next level's name, description and large icon. Clicking a card
// takes it. With nothing left to upgrade the pick counts as made and nothing shows. True
// while the window shows.
bool RunUpgradePicker(AugmentList& record, UpgradePickerState& state);
