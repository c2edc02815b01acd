/*
 * Checks where the data folder is looked for as the environment variables are set and removed one
 * after another, each step building on the last.
 */
#include "engine/platform/Platform.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(Platform, RoamingFolderIsXdgDataHomeElseHomeLocalShareAndIsCreated)
{
    const std::string root = TestEnv().root;
    setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    EXPECT_EQ(RoamingAppDataFolder(), root + "/xdg");
    EXPECT_TRUE(std::filesystem::is_directory(root + "/xdg"));

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (root + "/home").c_str(), 1);
    EXPECT_EQ(RoamingAppDataFolder(), root + "/home/.local/share");
    EXPECT_TRUE(HomeFolderKnown());

    // XDG_DATA_HOME is still unset from above, so no source is left and the result is empty.
    unsetenv("HOME");
    EXPECT_EQ(RoamingAppDataFolder(), std::nullopt);
    EXPECT_FALSE(HomeFolderKnown());
}
