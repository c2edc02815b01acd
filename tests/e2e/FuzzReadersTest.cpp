// A seeded mutation fuzzer for every JSON reader a file on disk reaches: the player's save,
// the configuration files and the entity archetypes with their components. Each case takes
// a shipped document, damages it a few times over (in its tree and in its text) and hands
// it to the game's own reading path. The contract is the game's: the reader reports what
// it cannot use and the game goes on, so nothing escapes it, nothing trips a sanitizer,
// and a ship or entity it accepts survives a frame of the real systems.
//
// QUILLANE_FUZZ_CASES sets the cases per reader (the CI budget by default),
// QUILLANE_FUZZ_SEED the first seed; a failure names the seed that reproduces it.
#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/SavePath.h"
#include "engine/config/ConfigTable.h"
#include "game/content/EventsConfig.h"
#include "game/economy/GeneralBalancing.h"
#include "game/options/ControlsFile.h"
#include "game/options/OptionsFile.h"
#include "game/scenes/StationDescriptionsConfig.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/build/DesignFile.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "graphics/CameraManager.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

long Cases(long ciBudget)
{
    return EnvOr("QUILLANE_FUZZ_CASES", ciBudget);
}

std::uint32_t FirstSeed()
{
    return static_cast<std::uint32_t>(EnvOr("QUILLANE_FUZZ_SEED", 1));
}

// Damages JSON documents: one generator per case, so a case is reproduced by its seed.
class Mutator
{
public:
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    // The document damaged one to four times, as text ready to write.
    std::string Damage(const Json& original)
    {
        Json tree = original;
        const int treeChanges = Pick(0, 3);
        for (int i = 0; i < treeChanges; ++i)
            ChangeTree(tree);
        std::string text = tree.dump(2);
        if (treeChanges == 0 || Pick(0, 3) == 0)
            ChangeText(text);
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A value of any kind, the awkward ones favoured: extremes, the wrong kind, emptiness.
    Json AnyValue()
    {
        static const double numbers[] = {0.0,
                                         -1.0,
                                         0.5,
                                         -0.5,
                                         1e308,
                                         -1e308,
                                         1e-320,
                                         2147483647.0,
                                         -2147483648.0,
                                         4294967296.0,
                                         9007199254740993.0,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::lowest()};
        switch (Pick(0, 9))
        {
        case 0: return nullptr;
        case 1: return Pick(0, 1) == 1;
        case 2: return numbers[Pick(0, static_cast<int>(std::size(numbers)) - 1)];
        case 3: return Pick(-5, 5);
        case 4: return std::numeric_limits<long long>::min() + Pick(0, 1);
        case 5: return std::string(static_cast<std::size_t>(Pick(0, 1) * 3000), 'x');
        case 6: return "Assets/../../no such file.png";
        case 7: return Json::array({Pick(-2, 2), 1e30, "x"});
        case 8: return Json::object({{"", Pick(0, 3)}});
        default: return Json::array();
        }
    }

    // A node of the tree, chosen by a random walk from the root.
    Json* AnyNode(Json& root)
    {
        Json* node = &root;
        while (node->is_structured() && !node->empty() && Pick(0, 4) != 0)
        {
            auto it = node->begin();
            std::advance(it, Pick(0, static_cast<int>(node->size()) - 1));
            node = &*it;
        }
        return node;
    }

    void ChangeTree(Json& root)
    {
        Json* node = AnyNode(root);
        switch (Pick(0, 5))
        {
        case 0: // a value of another kind
        case 1: *node = AnyValue(); break;
        case 2: // one member or element less
            if (node->is_object() && !node->empty())
            {
                auto it = node->begin();
                std::advance(it, Pick(0, static_cast<int>(node->size()) - 1));
                node->erase(it.key());
            }
            else if (node->is_array() && !node->empty())
                node->erase(static_cast<std::size_t>(Pick(0, static_cast<int>(node->size()) - 1)));
            break;
        case 3: // a list grown long, or an element repeated
            if (node->is_array() && !node->empty())
            {
                const Json first = node->front();
                for (int i = Pick(1, 200); i > 0; --i)
                    node->push_back(first);
            }
            break;
        case 4: // a member nobody expects, under a known or a new name
            if (node->is_object())
                (*node)[Pick(0, 1) == 0 ? "Unknown" : "Transform"] = AnyValue();
            break;
        default: // a number nudged off its range
            if (node->is_number())
                *node = node->get<double>() * (Pick(0, 1) == 0 ? -1.0 : 1e12);
            break;
        }
    }

    void ChangeText(std::string& text)
    {
        if (text.empty())
        {
            text = "{";
            return;
        }
        const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(text.size()) - 1));
        switch (Pick(0, 4))
        {
        case 0: text[at] = static_cast<char>(Pick(0, 255)); break;
        case 1: text.erase(at, static_cast<std::size_t>(Pick(1, 40))); break;
        case 2: text.resize(at); break;
        case 3: text.insert(at, text.substr(at, static_cast<std::size_t>(Pick(1, 200)))); break;
        default:
        {
            static const char* tokens[] = {"NaN", "-Infinity", "1e99999", "\"\\ud800\"", "/*", "]", "}", ",", "0x10"};
            text.insert(at, tokens[Pick(0, static_cast<int>(std::size(tokens)) - 1)]);
            break;
        }
        }
    }

    std::mt19937 random;
};

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What a reader did with the cases: the figures a longer run reports.
struct Tally
{
    long cases = 0;
    long accepted = 0; // read whole, rather than refused and replaced
    void Report(const char* reader) const
    {
        std::printf("Fuzz %s: %ld cases, %ld accepted, %ld refused\n", reader, cases, accepted, cases - accepted);
    }
};

// Runs the harness in the empty sandbox scene, where whatever a case makes meets the real
// systems without a scene of the game interfering.
class FuzzReaders : public testing::Test
{
protected:
    void SetUp() override
    {
        LimitMemory();
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
    }

    // A reader that a damaged number makes allocate without end fails the test at once
    // instead of taking the machine's memory: the process may map at most 4 GiB (the game
    // and the software renderer's threads map about 2; the fuzz stays near 330 MB resident).
    // The address sanitizer maps terabytes of shadow memory, so its build goes without.
    static void LimitMemory()
    {
#if !defined(__SANITIZE_ADDRESS__)
        constexpr rlim_t Limit = rlim_t{4} << 30;
        rlimit limit{};
        if (getrlimit(RLIMIT_AS, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > Limit))
        {
            limit.rlim_cur = Limit;
            setrlimit(RLIMIT_AS, &limit);
        }
#endif
    }

    // Every entity a case made, gone before the next case.
    void ClearTheWorld()
    {
        EntityManager::Get().ClearEntities();
        game.StepFrames(1);
    }

    GameHarness game;
};
}

TEST_F(FuzzReaders, TheSaveIsReadOrReplacedAndTheShipFlies)
{
    // The shipped ship, as a first start writes it.
    Entity* fresh = MakeNewPlayerShip();
    ASSERT_NE(fresh, nullptr);
    SavePlayerShip();
    const std::string path = SavePath(PlayerShipSavePath);
    const Json original = Json::parse(ReadWholeFile(path));

    Tally tally;
    for (long i = 0, cases = Cases(150); i < cases; ++i)
    {
        const std::uint32_t seed = FirstSeed() + static_cast<std::uint32_t>(i);
        SCOPED_TRACE("QUILLANE_FUZZ_SEED=" + std::to_string(seed) + " QUILLANE_FUZZ_CASES=1");
        Mutator mutator(seed);
        WriteText(path, mutator.Damage(original));
        Entity* ship = nullptr;
        EXPECT_NO_THROW(ship = LoadPlayerShip());
        ASSERT_NE(ship, nullptr) << "a damaged save still gives the player a ship";
        game.StepFrames(1);
        ++tally.cases;
        // A save the game could not use is moved aside as a backup, which the fuzzer clears.
        bool backedUp = false;
        for (const auto& file : fs::directory_iterator(fs::path(path).parent_path()))
            if (file.path() != fs::path(path))
                backedUp = fs::remove(file.path());
        tally.accepted += !backedUp;
        ClearTheWorld();
    }
    tally.Report("save");
}

TEST_F(FuzzReaders, EveryConfigFileIsReadOrReportedAndTheGameGoesOn)
{
    struct Reader
    {
        std::string path; // as the reader opens it
        std::function<void()> read;
    };
    std::vector<Camera> cameras;
    const std::vector<Reader> readers = {
        {GeneralBalancingConfig().path, [] { LoadConfig(GeneralBalancingConfig()); }},
        {BuildingsConfig().path, [] { LoadConfig(BuildingsConfig()); }},
        {EventsConfig().path, [] { LoadConfig(EventsConfig()); }},
        {StationDescriptionsConfig().path, [] { LoadConfig(StationDescriptionsConfig()); }},
        {CamerasConfigPath, [&cameras] { LoadConfig(CamerasConfig(cameras)); }},
        {"Configs/Turrets.json", [] { LoadTurretDefinitions(); }},
        {SavePath(OptionsFileName), [] { LoadOptions(); }},
        {SavePath(ControlsFileName), [] { LoadControls(); }},
        {MusicLibraryPath, [] { LoadMusicLibrary(); }},
    };
    Tally tally;
    for (const Reader& reader : readers)
    {
        SCOPED_TRACE(reader.path);
        ASSERT_TRUE(fs::exists(reader.path));
        const std::string original = ReadWholeFile(reader.path);
        const Json parsed = Json::parse(original, nullptr, true, true);
        for (long i = 0, cases = Cases(60); i < cases; ++i)
        {
            const std::uint32_t seed = FirstSeed() + static_cast<std::uint32_t>(i);
            SCOPED_TRACE("QUILLANE_FUZZ_SEED=" + std::to_string(seed) + " QUILLANE_FUZZ_CASES=1");
            Mutator mutator(seed);
            const std::string damaged = mutator.Damage(parsed);
            WriteText(reader.path, damaged);
            EXPECT_NO_THROW(reader.read());
            // What the reader kept must hold up in a frame of the game.
            game.StepFrames(1);
            ++tally.cases;
            tally.accepted += Json::accept(damaged, true);
        }
        WriteText(reader.path, original);
        reader.read();
    }
    tally.Report("configs");
}

TEST_F(FuzzReaders, ArchetypesAreReadOrSkippedAndWhatIsReadRuns)
{
    std::vector<std::string> archetypes;
    for (const auto& file : fs::recursive_directory_iterator("Entities"))
        if (file.path().extension() == ".json")
            archetypes.push_back(file.path().generic_string());
    std::sort(archetypes.begin(), archetypes.end());
    ASSERT_FALSE(archetypes.empty());
    const std::string scratch = TestEnv().root + "/FuzzedArchetype.json";

    Tally tally;
    for (long i = 0, cases = Cases(300); i < cases; ++i)
    {
        const std::uint32_t seed = FirstSeed() + static_cast<std::uint32_t>(i);
        // Picked by the seed, not the case's place in the run, so that the seed a failure
        // names reproduces it alone.
        const std::string& source = archetypes[seed % archetypes.size()];
        SCOPED_TRACE(source + ", QUILLANE_FUZZ_SEED=" + std::to_string(seed) + " QUILLANE_FUZZ_CASES=1");
        Mutator mutator(seed);
        WriteText(scratch, mutator.Damage(Json::parse(ReadWholeFile(source), nullptr, true, true)));
        ++tally.cases;

        // As the archetype loader does: a file that cannot be read is skipped...
        std::unique_ptr<Entity> entity;
        try
        {
            entity = std::make_unique<Entity>(scratch);
        }
        catch (const std::exception&)
        {
            continue;
        }
        // ...and one that can is loaded, made, and lives in the world.
        ++tally.accepted;
        EXPECT_NO_THROW(entity->Load());
        EXPECT_NO_THROW(entity->Init());
        EntityManager::Get().AddEntity(std::move(entity));
        game.StepFrames(1);
        ClearTheWorld();
        if (HasFailure())
            break;
    }
    tally.Report("archetypes");
}

// A design file may come from anyone: its text damaged as the other readers' are, or its
// bytes flipped, cut or grown. Each is read or refused with a reason, and what is read is a
// design the game can plan: known tiles and turrets, within the radius, not too many.
TEST_F(FuzzReaders, DesignsAreReadOrRefusedAndWhatIsReadCanBePlanned)
{
    constexpr int Radius = 10;
    Design sample;
    sample.tiles[{0, 0}] = {BuildingType::ControlRoom, ""};
    for (int x = 1; x <= 4; ++x)
        sample.tiles[{x, 0}] = {BuildingType::CargoTile, ""};
    sample.tiles[{0, 1}] = {BuildingType::AttachmentPort, turretDefinitions.front()->name};
    const std::vector<unsigned char> png = DesignPng(sample, {}, 0, 0);
    const Json text = Json{{"tiles", PlanToJson(sample.tiles)}};
    ASSERT_TRUE(ReadDesignPng(png, Radius).design);

    Tally tally;
    for (long i = 0, cases = Cases(400); i < cases; ++i)
    {
        const std::uint32_t seed = FirstSeed() + static_cast<std::uint32_t>(i);
        SCOPED_TRACE("QUILLANE_FUZZ_SEED=" + std::to_string(seed) + " QUILLANE_FUZZ_CASES=1");
        std::vector<unsigned char> bytes;
        if (seed % 2 == 0)
            bytes = PictureWithText(std::vector<unsigned char>(16, 200), 2, 2, Mutator(seed).Damage(text));
        else
        {
            std::mt19937 random(seed);
            const auto pick = [&](std::size_t high)
            { return std::uniform_int_distribution<std::size_t>(0, high)(random); };
            bytes = png;
            for (int change = 0, changes = static_cast<int>(pick(4)) + 1; change < changes; ++change)
            {
                const std::size_t at = pick(bytes.size() - 1);
                switch (pick(2))
                {
                case 0: bytes[at] = static_cast<unsigned char>(pick(255)); break;
                case 1: bytes.resize(std::max<std::size_t>(at, 1)); break;
                default:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), pick(64),
                                 static_cast<unsigned char>(pick(255)));
                }
            }
        }
        ++tally.cases;
        const DesignRead read = ReadDesignPng(bytes, Radius);
        if (!read.design)
        {
            EXPECT_FALSE(read.problem.empty()) << "a refusal says why";
            continue;
        }
        ++tally.accepted;
        EXPECT_LE(read.design->tiles.size(), MaxDesignTiles);
        for (const auto& [cell, tile] : read.design->tiles)
        {
            EXPECT_LE(std::abs(cell.x), Radius);
            EXPECT_LE(std::abs(cell.y), Radius);
            EXPECT_NE(tile.type, BuildingType::AsteroidTile);
            EXPECT_TRUE(tile.turret.empty() || FindTurretDefinition(tile.turret) != nullptr) << tile.turret;
        }
        if (HasFailure())
            break;
    }
    tally.Report("designs");
}
