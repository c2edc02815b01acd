/*
 * Checks the choice of upgrades offered to the player, from drawing the offer to picking a card
 * and preparing its text. OfferUpgrades fills the record's options with kinds that still have a
 * higher level in the table, and PickUpgrade raises the chosen kind, clears the options and sets
 * the global optionPicked. An offer already in the record is kept, so a saved game shows the same
 * cards again.
 */
#include "game/economy/UpgradeOffer.h"

#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
// The pending-pick flag is process-wide: every test puts it back.
class UpgradeOfferTest : public ::testing::Test
{
protected:
    void TearDown() override { optionPicked = savedOptionPicked; }

    // Each test passes this own copy of the default table to the functions, so the global table
    // needs no restoring here.
    const AugmentTable table = DefaultAugmentTable();
    bool savedOptionPicked = optionPicked;
};
}

TEST_F(UpgradeOfferTest, OffersDistinctUpgradableKindsUpToTheCount)
{
    AugmentList record;
    // The default table ends at level 1 for each kind, so this leaves two of the ten able to rise.
    for (const auto& [type, augment] : table)
        if (type != AugmentType::ThrusterMultiplier && type != AugmentType::PowerOutput)
            record.levels[type] = 1; // every kind at its top but two
    ASSERT_TRUE(OfferUpgrades(record, table, 3));
    ASSERT_EQ(record.options.size(), 2u) << "only two kinds can still go up";
    // Compared as a set, so the test does not depend on the order in which the kinds are drawn.
    const std::set<AugmentType> offered(record.options.begin(), record.options.end());
    EXPECT_EQ(offered, (std::set<AugmentType>{AugmentType::ThrusterMultiplier, AugmentType::PowerOutput}));

    AugmentList fresh;
    ASSERT_TRUE(OfferUpgrades(fresh, table, 3));
    EXPECT_EQ(fresh.options.size(), 3u);
    EXPECT_EQ(std::set<AugmentType>(fresh.options.begin(), fresh.options.end()).size(), 3u) << "no kind twice";
}

TEST_F(UpgradeOfferTest, AnOfferSavedWhileAPickWasPendingStays)
{
    AugmentList record;
    // Two cards where three are asked for: the pending offer is neither topped up nor drawn again.
    record.options = {AugmentType::BoostCooldown, AugmentType::TileHealthMultiplier};
    ASSERT_TRUE(OfferUpgrades(record, table, 3));
    EXPECT_EQ(record.options,
              (std::vector<AugmentType>{AugmentType::BoostCooldown, AugmentType::TileHealthMultiplier}));
}

TEST_F(UpgradeOfferTest, WithEveryKindAtItsTopThereIsNothingToOffer)
{
    AugmentList record;
    for (const auto& [type, augment] : table)
        record.levels[type] = 1;
    EXPECT_TRUE(UpgradableTypes(record, table).empty());
    EXPECT_FALSE(OfferUpgrades(record, table, 3));
    EXPECT_TRUE(record.options.empty());
}

TEST_F(UpgradeOfferTest, PickingACardRaisesItsKindAndClosesTheOffer)
{
    AugmentList record;
    record.options = {AugmentType::BoostCooldown, AugmentType::TileHealthMultiplier};
    optionPicked = false;
    // Place 5 lies outside an offer of two. The flag was cleared first so that a wrongly accepted
    // pick would show.
    PickUpgrade(record, 5);
    EXPECT_FALSE(optionPicked) << "a place beyond the offer changes nothing";
    EXPECT_EQ(record.options.size(), 2u);

    // Places count from 0, so 1 is the second card, Tile Health Multiplier. Its level goes from 0
    // to 1, and the table's record for level 1 has the value 2.0.
    PickUpgrade(record, 1);
    EXPECT_TRUE(optionPicked);
    EXPECT_TRUE(record.options.empty());
    EXPECT_EQ(record.LevelOf(AugmentType::TileHealthMultiplier), 1);
    EXPECT_EQ(record.LevelOf(AugmentType::BoostCooldown), 0);
    EXPECT_FLOAT_EQ(record.Lookup(AugmentType::TileHealthMultiplier, table).value, 2.0f);
}

TEST_F(UpgradeOfferTest, CardTextsShowDoublePercentAsOneAndNeverFormat)
{
    EXPECT_EQ(CardText("+50%%"), "+50%");
    EXPECT_EQ(CardText("+3s per tile"), "+3s per tile");
    // Only a doubled percent sign is shortened; a single one stays, whatever follows it.
    EXPECT_EQ(CardText("%s %d 100%"), "%s %d 100%") << "a stray format in the file shows as written";
}
