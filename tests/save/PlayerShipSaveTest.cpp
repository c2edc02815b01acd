/*
 * Runs the ship's save and load against real files in a running game. The fixture starts the game
 * and installs a small archetype; its tests then put the save file in some state, load or save the
 * ship, and judge the outcome by the live ship, the files left on disk and the trace log. A save
 * that can be read but not understood is copied to a backup named by the kind of error, while one
 * that cannot be read blocks later saving instead. A failed write must leave the previous file
 * whole.
 */
#include "save/PlayerShipSave.h"

#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/SavePath.h"
#include "game/economy/GeneralBalancing.h"
#include "game/options/OptionsFile.h"
#include "support/GameHarness.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// A minimal player-ship archetype of the test's own, in the test's copy of the game folder,
// loaded by a running game (a ship loads its hull images).
class PlayerShipSave : public testing::Test
{
protected:
    // The archetype file must be complete before the archetypes are loaded: the unnamed stream
    // closes it at the end of its statement. Money 3 and level 4 let a test tell which archetype
    // values a fresh ship keeps.
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        const fs::path archetype = fs::path(TestEnv().gameFolder) / "Entities" / "EmptyPlayerShip.json";
        fs::create_directories(archetype.parent_path());
        std::ofstream(archetype) << R"({"name": "PlayerShip", "components": {
            "Transform": {}, "Ship": {}, "PhysicsAdvanced": {},
            "PlayerShipController": {"money": 3, "currentLevel": 4}}})";
        EntityManager::Get().LoadArchetypes();
    }

    // Replaces the whole save with the text. The folder is made first because opening a file does
    // not create missing folders, and the unnamed stream closes the file before the method
    // returns.
    static void WriteSave(const std::string& text)
    {
        fs::create_directories(SavePath("Saves"));
        std::ofstream(SavePath(PlayerShipSavePath)) << text;
    }

    static std::string Log() { return ReadWholeFile(SavePath("trace.log")); }

    GameHarness game;
};

// Finds a backup by the kind in its name; the date is not compared. With several of one kind the
// directory's unspecified order decides which is returned, and none gives an empty string. The
// Saves folder must exist, as the iterator throws otherwise.
std::string BackupPathToday(int kind)
{
    for (const auto& entry : fs::directory_iterator(SavePath("Saves")))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("ShipMainSaveBackup_" + std::to_string(kind)))
            return entry.path().string();
    }
    return {};
}
}

TEST_F(PlayerShipSave, WithoutASaveAFreshShipGetsTheStartingPurseAndThrust)
{
    Entity* ship = LoadPlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->name, "PlayerShip");
    EXPECT_EQ(ship->GetComponent<PlayerShipController>()->money, startingMoney);
    EXPECT_EQ(ship->GetComponent<PlayerShipController>()->currentLevel, 4) << "the archetype's level stays";
    EXPECT_EQ(ship->GetComponent<Ship>()->thrusterForce, startingThrust);
    EXPECT_FLOAT_EQ(ship->GetComponent<Ship>()->rotationalThrusterForce, 0.1f);
    EXPECT_EQ(EntityManager::Get().GetPlayerShip(), ship);
}

TEST_F(PlayerShipSave, SavingAndLoadingKeepsTheShip)
{
    Entity* ship = MakeNewPlayerShip();
    ship->GetComponent<PlayerShipController>()->money = 1234.5f;
    SavePlayerShip();
    const Json saved = ReadJsonFile(SavePath(PlayerShipSavePath));
    EXPECT_EQ(saved["name"], "PlayerShip");
    // The order of components matters, since a save with PhysicsAdvanced ahead of Ship is refused
    // on load; sorted by name, PhysicsAdvanced would come first.
    std::vector<std::string> names;
    for (const auto& [name, value] : saved["components"].items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Transform", "Ship", "PhysicsAdvanced", "PlayerShipController"}));

    // The old ship is marked destroyed and the manager updated before loading, so that the 1234.5
    // checked below is the file's and not the live ship's.
    ship->isDestroyed = true;
    EntityManager::Get().Update(0);
    Entity* loaded = LoadPlayerShip();
    EXPECT_EQ(loaded->GetComponent<PlayerShipController>()->money, 1234.5f);
}

TEST_F(PlayerShipSave, DamagedSavesAreBackedUpByKindAndReplacedByAFreshShip)
{
    // The kind groups the errors: 2 for text that is not JSON or lacks the components, 3 for a
    // value of the wrong type, 1 for an unknown or misplaced component.
    struct Case
    {
        const char* save;
        int kind;
        const char* message;
    };
    const Case cases[] = {
        {"{", 2, "error with json: "},
        {R"({"name": "PlayerShip"})", 2, "error with json: "},
        {R"({"name": 5, "components": {}})", 3, "error with json type: "},
        {R"({"components": {"Shipp": {}}})", 1, "error with component: "},
        {R"({"components": {"PhysicsAdvanced": {}, "Ship": {}, "PlayerShipController": {}}})", 1,
         "error with component: The PhysicsAdvanced component must be after the Ship component"},
    };
    for (const Case& c : cases)
    {
        WriteSave(c.save);
        // Kinds 1 and 2 come up twice, so backups of earlier cases go first; otherwise the lookup
        // below could return an older one.
        for (const auto& entry : fs::directory_iterator(SavePath("Saves")))
            if (entry.path().filename().string().starts_with("ShipMainSaveBackup_"))
                fs::remove(entry.path());
        Entity* ship = LoadPlayerShip();
        ASSERT_NE(ship, nullptr) << c.save;
        EXPECT_EQ(ship->GetComponent<PlayerShipController>()->money, startingMoney) << c.save;
        const std::string backup = BackupPathToday(c.kind);
        ASSERT_FALSE(backup.empty()) << c.save;
        EXPECT_EQ(ReadWholeFile(backup), c.save);
        EXPECT_EQ(ReadWholeFile(SavePath(PlayerShipSavePath)), c.save) << "the damaged save stays until overwritten";
        EXPECT_NE(Log().find(std::string("error in loading ship from save, making new ship. ") + c.message),
                  std::string::npos)
            << c.save;
    }
}

TEST_F(PlayerShipSave, ASaveThatCannotBeReadIsNeverWrittenOver)
{
    // A folder where the save should be stands for a save without read permission (the
    // test may read anything): reading fails with the system's reason.
    fs::remove_all(SavePath(PlayerShipSavePath));
    // The inner folder is the witness: it survives only if saving neither replaces nor clears what
    // stands at the save path.
    fs::create_directories(SavePath(PlayerShipSavePath) + "/inside");
    Entity* ship = LoadPlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetComponent<PlayerShipController>()->money, startingMoney) << "a new ship to play with";
    EXPECT_TRUE(BackupPathToday(1).empty() && BackupPathToday(2).empty() && BackupPathToday(3).empty())
        << "a save that cannot be read is not a damaged one";
    SavePlayerShip();
    EXPECT_TRUE(fs::is_directory(SavePath(PlayerShipSavePath) + "/inside")) << "nothing was written over it";
    EXPECT_NE(Log().find("cannot be read (Is a directory); playing with a new ship, the save left as it is"),
              std::string::npos);
    EXPECT_NE(Log().find("[ERROR] The ship is not saved: the save"), std::string::npos);
    fs::remove_all(SavePath(PlayerShipSavePath));
}

TEST_F(PlayerShipSave, ASaveThatCannotBeWrittenLeavesTheOldOneAndPlayGoesOn)
{
    ASSERT_NE(LoadPlayerShip(), nullptr);
    SavePlayerShip();
    const std::string before = ReadWholeFile(SavePath(PlayerShipSavePath));
    ASSERT_FALSE(before.empty());
    // A folder where the write's temporary file goes makes the write fail, as a full or
    // read-only disk does (the test may write anywhere).
    fs::create_directories(SavePath(PlayerShipSavePath) + ".tmp/in-the-way");
    // Counts the failure lines in the trace log so far; 1 after two failed saves shows that the
    // second stayed quiet.
    const auto failures = [&]
    {
        const std::string log = Log();
        std::size_t count = 0;
        for (std::size_t at = log.find("[ERROR] The ship could not be saved"); at != std::string::npos;
             at = log.find("[ERROR] The ship could not be saved", at + 1))
            ++count;
        return count;
    };
    // The changed purse makes a save that got through differ from the earlier file.
    EntityManager::Get().GetPlayerShip()->GetComponent<PlayerShipController>()->money = 777.0f;
    EXPECT_NO_THROW(SavePlayerShip());
    EXPECT_NO_THROW(SavePlayerShip());
    EXPECT_EQ(failures(), 1u) << "one line for a failure that repeats";
    EXPECT_EQ(ReadWholeFile(SavePath(PlayerShipSavePath)), before) << "the old save as it was";

    // With the obstacle gone the same call must write the 777: a failed write does not block later
    // saves, unlike a failed read.
    fs::remove_all(SavePath(PlayerShipSavePath) + ".tmp");
    SavePlayerShip();
    EXPECT_NE(ReadWholeFile(SavePath(PlayerShipSavePath)), before) << "the next save tries again";
}

// A disk that is really full or mounted read-only, under the save folder: the ship save and
// the options keep the files they had, the player is told why in the system's words, once,
// and no part-written copy is left to hold the space.
TEST_F(PlayerShipSave, AFullOrReadOnlyDiskKeepsTheSavedShipAndOptionsAndSaysWhy)
{
    ASSERT_NE(LoadPlayerShip(), nullptr);
    struct Case
    {
        const char* disk;
        void (*breakIt)(const std::string& folder);
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk", [](const std::string& folder) { SmallDisk::Fill(folder); }, "No space left on device"},
        {"a read-only disk", [](const std::string& folder) { SmallDisk::MakeReadOnly(folder); },
         "Read-only file system"},
    };
    const std::string folder = TestEnv().saveFolder;
    for (const Case& c : cases)
    {
        std::string whyNot;
        // The callback makes no test assertions itself. It returns its findings as JSON text for
        // the checks below, or a plain sentence when the first saves fail; no report at all means
        // the disk could not be set up, and whyNot tells the reason.
        const std::optional<std::string> report = SmallDisk::Run(
            folder, 256 * 1024,
            [&]
            {
                PlayerShipController& player = *EntityManager::Get().GetPlayerShip()->GetComponent<PlayerShipController>();
                player.money = 111.0f;
                // The two calls report in opposite senses: SavePlayerShip returns a message when
                // there is something to tell, SaveOptions returns true on success.
                if (SavePlayerShip() || !SaveOptions())
                    return std::string("the first saves, on an empty disk, failed");
                const std::string ship = ReadWholeFile(SavePath(PlayerShipSavePath));
                const std::string options = ReadWholeFile(SavePath(OptionsFileName));
                c.breakIt(folder);
                player.money = 222.0f;
                Json result;
                // An empty notice alone does not prove a save, since a repeated failure is also
                // silent; the file comparison below settles it.
                result["notice"] = SavePlayerShip().value_or("");
                result["second notice"] = SavePlayerShip().value_or("");
                result["options saved"] = SaveOptions();
                result["ship kept"] = ReadWholeFile(SavePath(PlayerShipSavePath)) == ship;
                result["options kept"] = ReadWholeFile(SavePath(OptionsFileName)) == options;
                result["temporaries"] = fs::exists(SavePath(PlayerShipSavePath) + ".tmp") ||
                                        fs::exists(SavePath(OptionsFileName) + ".tmp");
                return result.dump();
            },
            whyNot);
        if (!report)
            GTEST_SKIP() << "this machine lets no process mount a disk of its own: " << whyNot;
        SCOPED_TRACE(c.disk);
        // Parsing without exceptions turns the plain sentence into a discarded value, which is no
        // object, so the assertion prints the sentence itself.
        const Json result = Json::parse(*report, nullptr, false);
        ASSERT_TRUE(result.is_object()) << *report;
        EXPECT_EQ(result["notice"], "The ship could not be saved (" + std::string(c.reason) +
                                        "). Play goes on; the next save tries again.");
        EXPECT_EQ(result["second notice"], "") << "said once until a save works";
        EXPECT_EQ(result["options saved"], false);
        EXPECT_EQ(result["ship kept"], true);
        EXPECT_EQ(result["options kept"], true);
        EXPECT_EQ(result["temporaries"], false);
    }
}

TEST_F(PlayerShipSave, AnExistingBackupOfTheSameDayIsNotOverwritten)
{
    WriteSave("{");
    LoadPlayerShip();
    const std::string backup = BackupPathToday(2);
    ASSERT_FALSE(backup.empty());
    // The same kind on the same day would give the same file name, so this save needs another one
    // for the first text to survive.
    WriteSave("{ broken again");
    LoadPlayerShip();
    EXPECT_EQ(ReadWholeFile(backup), "{");
}

TEST(PlayerShipSaveNames, BackupNamesCarryTheDateTheFirstWithASpace)
{
    // For kinds 2 and 3 the digit stands directly before the year, so 2 and 2024 run together as
    // 22024; a number passed last adds (2) before the extension.
    EXPECT_EQ(SaveBackupPath(1, "2024-05-31"), "Saves/ShipMainSaveBackup_1 2024-05-31.json");
    EXPECT_EQ(SaveBackupPath(2, "2024-05-31"), "Saves/ShipMainSaveBackup_22024-05-31.json");
    EXPECT_EQ(SaveBackupPath(3, "2024-05-31"), "Saves/ShipMainSaveBackup_32024-05-31.json");
    EXPECT_EQ(SaveBackupPath(1, "2024-05-31", 2), "Saves/ShipMainSaveBackup_1 2024-05-31 (2).json");
}

TEST_F(PlayerShipSave, EveryDamagedSaveOfADayIsKept)
{
    const char* damaged[] = {"{", "{ broken again", "{ and a third time"};
    for (const char* text : damaged)
    {
        WriteSave(text);
        LoadPlayerShip();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(SavePath("Saves")))
        if (entry.path().filename().string().starts_with("ShipMainSaveBackup_2"))
            kept.push_back(ReadWholeFile(entry.path().string()));
    // Directory order is unspecified, so both lists are sorted before comparing. The match is
    // exact: three damaged saves give three files of kind 2, none lost and none extra.
    std::vector<std::string> expected(std::begin(damaged), std::end(damaged));
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}
