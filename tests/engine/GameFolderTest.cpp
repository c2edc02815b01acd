/*
 * Builds small folder trees under the test environment's root and checks which folder
 * FindGameFolder picks, given the variable's value (or null) and the path of the binary. Each case
 * has a numbered tree of its own, so the folders of one cannot satisfy another. Where no folder is
 * expected, the places looked at and the message made from them are checked instead.
 */
#include "engine/GameFolder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// These two subfolders are all that the cases need for a folder to be accepted.
void MakeGameFolder(const fs::path& folder)
{
    fs::create_directories(folder / "Entities");
    fs::create_directories(folder / "Shaders");
}
}

// Which of the places holding a game folder wins: the first in the order the game looks.
TEST(GameFolder, TheFirstPlaceThatHoldsTheGameWins)
{
    struct Case
    {
        const char* why;
        std::vector<std::string> folders; // relative to the case's root; the binary is in a/b/bin
        bool withVariable;                // QUILLANE_DATA names "named"
        std::string expected;             // relative to the root; "" for none
    };
    const std::vector<Case> cases = {
        {"the variable comes first", {"named", "a/b/bin/data"}, true, "named"},
        {"a variable naming no game folder is passed over", {"a/b/bin/data"}, true, "a/b/bin/data"},
        {"beside the binary before above it", {"a/b/bin/data", "a/b/data"}, false, "a/b/bin/data"},
        {"a build tree: one folder above", {"a/b/data", "a/data"}, false, "a/b/data"},
        {"two folders above", {"a/data"}, false, "a/data"},
        {"an installed tree", {"a/b/share/quillane"}, false, "a/b/share/quillane"},
        {"a folder without the game's parts is not one", {"a/b/bin/data/Configs"}, false, ""},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const fs::path root = fs::path(TestEnv().root) / ("folders" + std::to_string(index++));
        fs::create_directories(root / "a/b/bin");
        // The "Configs" path is made bare, so a/b/bin/data exists but has neither Entities nor
        // Shaders and must be passed over.
        for (const std::string& folder : c.folders)
            if (folder.find("Configs") != std::string::npos)
                fs::create_directories(root / folder);
            else
                MakeGameFolder(root / folder);
        // Kept in a local string because the search is handed a pointer into it.
        const std::string named = (root / "named").string();
        const GameFolderSearch search =
            FindGameFolder(c.withVariable ? named.c_str() : nullptr, root / "a/b/bin/quillane");
        if (c.expected.empty())
        {
            // The case that ends here passes null for the variable, so the message must say it is
            // not set.
            EXPECT_FALSE(search.folder) << c.why;
            EXPECT_EQ(search.looked.size(), 5u) << c.why;
            EXPECT_NE(NoGameFolderLine(search).find("QUILLANE_DATA (not set)"), std::string::npos) << c.why;
        }
        else
        {
            ASSERT_TRUE(search.folder) << c.why;
            // Paths compare part by part, so a result still holding ".." from the climb above the
            // binary would not be equal.
            EXPECT_EQ(*search.folder, (root / c.expected).lexically_normal()) << c.why;
        }
    }
}
