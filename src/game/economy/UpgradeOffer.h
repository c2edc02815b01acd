#pragma once

#include "game/economy/AugmentList.h"

#include <cstddef>
#include <string>
#include <vector>

// The upgrade kinds of the table that can still go up a level (current level at most the
// number of levels minus 2), in table order.
std::vector<AugmentType> UpgradableTypes(const AugmentList& record, const AugmentTable& table);

// Offers up to count of the upgradable kinds, drawn at random without repeats, when nothing
// is on offer yet; an offer already made (a pick pending in a loaded save) stays as it is.
// False when there is nothing to offer.
bool OfferUpgrades(AugmentList& record, const AugmentTable& table, int count);

// Takes the card at that place of the offer: its kind goes up one level (to 1 when never
// picked), the pick is made (optionPicked) and the offer cleared. A place beyond the offer
// changes nothing.
void PickUpgrade(AugmentList& record, std::size_t card);

// Card descriptions are printf-style texts from the balancing file: "%%" shows as "%". They
// are shown as plain text, never used as a format, so a stray "%s" in the file shows as is.
std::string CardText(const std::string& description);
