/*
 * Pins each building kind's number, name and sprite column, since saved files and the sprite sheet
 * depend on them. Reading from JSON is forgiving, while the lookup by name throws.
 */
#include "game/ships/BuildingType.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(BuildingType, NamesRoundTripForEveryKind)
{
    const char* names[] = {"GeneratorTile", "ShieldingTile", "CargoTile",   "AttachmentPort",
                           "ControlRoom",   "BoostTile",     "AsteroidTile"};
    for (int i = 0; i < BuildingTypeCount; ++i)
    {
        // The list position must equal the enum value, because the name and column tables here are
        // indexed by it.
        const BuildingType type = AllBuildingTypes[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(type), i);
        EXPECT_EQ(Json(type), Json(names[i]));
        EXPECT_EQ(Json(names[i]).get<BuildingType>(), type);
        EXPECT_EQ(BuildingTypeFromName(names[i]), type);
    }
}

TEST(BuildingType, FileConversionFallsBackToCargoTileWhileStrictLookupThrows)
{
    EXPECT_EQ(Json("Bridge").get<BuildingType>(), BuildingType::CargoTile);
    EXPECT_EQ(Json(12).get<BuildingType>(), BuildingType::CargoTile);
    // Values outside the enum are written under the fallback name too.
    EXPECT_EQ(Json(static_cast<BuildingType>(42)), Json("CargoTile"));
    EXPECT_EQ(Json(static_cast<BuildingType>(-1)), Json("CargoTile"));

    try
    {
        BuildingTypeFromName("cargotile");
        FAIL() << "a name in the wrong case is not a kind";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid building type name");
    }
}

TEST(BuildingType, SpriteColumnsFollowTheSheetLayout)
{
    // Indexed by enum value: ControlRoom is 4 and uses column 0.
    const int columns[] = {3, 1, 2, 4, 0, 5, 10};
    for (int i = 0; i < BuildingTypeCount; ++i)
        EXPECT_EQ(BuildingSpriteColumn(static_cast<BuildingType>(i)), columns[i]) << i;
}
