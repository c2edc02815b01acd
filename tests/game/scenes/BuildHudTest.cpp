/*
 * Checks the figures, colours and selections of the build screen without starting the game. The
 * money, delivery and energy helpers are called with plain values, while the selection test works
 * on a BuildHud and the global buildState, which SelectTile and SelectTool change together.
 */
#include "game/scenes/BuildHud.h"

#include "game/economy/Delivery.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/build/BuildState.h"

#include <gtest/gtest.h>

TEST(BuildHud, MoneyIsAWholeNumberInGroupsOfThree)
{
    struct Case
    {
        float money;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 999.99 shows 999, where rounding would give 1,000.
    // Groups count from the right and the minus sign stays outside them, so -4321 becomes -4,321.
    const Case cases[] = {{1234567.9f, "1,234,567"}, {12345.7f, "12,345"}, {999.99f, "999"},
                          {1000.0f, "1,000"},        {0.0f, "0"},          {-4321.0f, "-4,321"}};
    for (const Case& c : cases)
        EXPECT_EQ(GroupedWholeNumber(c.money), c.shown) << c.money;
}

// The deliveries figure reaches the campaign's total exactly with the delivery that wins it,
// never while one is still to make.
TEST(BuildHud, TheDeliveriesFigureIsFullOnlyOnceTheCampaignIsWon)
{
    // Comparing the two conditions with each other catches a figure that fills too early as well
    // as one that fills too late. The loop runs two levels past the maximum to cover play after
    // the win.
    for (int level = 1; level <= maximumLevel + 2; ++level)
        EXPECT_EQ(DeliveriesMade(level) == maximumLevel, DeliveryWinsTheCampaign(level, false))
            << "at level " << level << " the panel shows " << DeliveriesMade(level) << "/" << maximumLevel;
    EXPECT_EQ(DeliveriesMade(1), 0) << "a new campaign has made none";
}

TEST(BuildHud, EnergyUsageIsColouredByWhatIsLeft)
{
    // The first number is the energy used, the second what there is: 4 of 3 is overdrawn, 2 of 3
    // leaves one.
    const ImVec4 balanced = EnergyUsageColor(3, 3), overdrawn = EnergyUsageColor(4, 3), spare = EnergyUsageColor(2, 3);
    EXPECT_FLOAT_EQ(balanced.z, 1.0f) << "balanced: the energy blue";
    EXPECT_FLOAT_EQ(overdrawn.x, 1.0f) << "overdrawn: red";
    EXPECT_FLOAT_EQ(overdrawn.y, 0.2784f);
    EXPECT_FLOAT_EQ(spare.y, 0.898f) << "to spare: yellow";
    EXPECT_FLOAT_EQ(spare.z, 0.0f);
}

TEST(BuildHud, SelectingATileOrToolSetsTheBuildToolsAndANewToolDropsTheSelection)
{
    BuildHud hud;
    hud.SelectTile("CargoTile");
    EXPECT_EQ(buildState.selectedBuildingType, BuildingType::CargoTile);
    EXPECT_EQ(hud.selectedTileName, "CargoTile");
    // CargoTile was chosen first so that a refused choice is seen to leave the earlier one in
    // place.
    hud.SelectTile("ControlRoom");
    EXPECT_EQ(hud.selectedTileName, "CargoTile") << "the control room is not a tile a player builds";

    buildState.selection = {{1, 1}, {1, 0}};
    hud.SelectTool("Rectangle");
    EXPECT_EQ(buildState.currentTool, "Rectangle");
    EXPECT_EQ(hud.selectedToolName, "Rectangle");
    EXPECT_TRUE(buildState.selection.empty());
}
