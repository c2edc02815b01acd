/*
 * Checks what a delivery pays and which delivery wins the campaign, using the balancing globals as
 * they stand, with no config loaded.
 */
#include "game/economy/Delivery.h"

#include "game/economy/GeneralBalancing.h"

#include <gtest/gtest.h>

TEST(Delivery, PaysCargoLevelBonusAndTheRunsDestroyPayout)
{
    struct Case
    {
        const char* what;
        int cargo;
        Difficulty difficulty;
        int level;
        float destroyed;
        float total;
    };
    // The bonus grows by 1.0 for each level past the first. For the first case that makes 300 for
    // cargo, 2 for level 3 and 12.5 for destroyed ships, 314.5 in all.
    const Case cases[] = {
        {"four crates to a Normal station at level 3", 4, Difficulty::Normal, 3, 12.5f, 4 * 75.0f + 2 * 1.0f + 12.5f},
        {"the first delivery earns no level bonus", 2, Difficulty::Easy, 1, 0.0f, 2 * 50.0f},
        {"an empty hold still earns the bonus", 0, Difficulty::Hard, 5, 3.0f, 4.0f + 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PayDelivery(c.cargo, c.difficulty, c.level, c.destroyed).Total(), c.total) << c.what;
}

TEST(Delivery, ADifficultyWithoutARateIsAnErrorAndItsCargoPaysNothing)
{
    testing::internal::CaptureStdout();
    const DeliveryPayout payout = PayDelivery(4, Difficulty::None, 3, 1.0f);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(payout.cargo, 0.0f);
    EXPECT_FLOAT_EQ(payout.Total(), 2.0f + 1.0f) << "the bonus and the destroy payout still count";
    EXPECT_NE(trace.find("[ERROR] Money Per Cargo has no rate for difficulty -1"), std::string::npos) << trace;
}

TEST(Delivery, TheFifthDeliveryWinsUnlessTheCampaignGoesOnWithoutEnd)
{
    // The levels below are chosen around this value. Level 6 means five deliveries made, which
    // equals the maximum and wins; level 7 means six and does not, so passing the maximum is not
    // enough.
    ASSERT_EQ(maximumLevel, 5);
    EXPECT_FALSE(DeliveryWinsTheCampaign(5, false)) << "four deliveries made";
    EXPECT_TRUE(DeliveryWinsTheCampaign(6, false));
    EXPECT_FALSE(DeliveryWinsTheCampaign(6, true)) << "endless mode";
    EXPECT_FALSE(DeliveryWinsTheCampaign(7, false)) << "the sixth delivery, after victory";
}
