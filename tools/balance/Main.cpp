// Plays one campaign of the reference player with no window and writes what every flight
// came to as CSV (on standard output without --out, after the game's trace: send it to a
// file). Many campaigns side by side are many processes: run_campaigns.sh.
//
//   quillane_balance [--seed N] [--difficulty Easy|Normal|Hard] [--easy-after LOSSES]
//                    [--runs N] [--tutorial] [--data GAME_FOLDER] [--out FILE.csv]
//
// --easy-after: ships lost in a row after which the player takes the Easy station until it
// delivers again (2; 0 never does).
#include "app/GameApp.h"
#include "tools/balance/SimulatedPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace
{
namespace fs = std::filesystem;

struct Arguments
{
    CampaignOptions campaign;
    std::string data = QUILLANE_GAME_FOLDER;
    std::string out;
};

// The game writes its config files back where it read them, so each campaign plays in a
// folder of its own: the files it reads as data are copied, the pictures, sounds and shaders
// linked (copied where the system cannot link).
fs::path PrivateGameFolder(const fs::path& data, const fs::path& folder, std::error_code& error)
{
    fs::create_directories(folder, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(data, error))
    {
        const fs::path target = folder / entry.path().filename();
        const std::string name = entry.path().filename().string();
        if (name != "Configs" && name != "Entities")
            fs::create_directory_symlink(fs::absolute(entry.path()), target, error);
        if (name == "Configs" || name == "Entities" || error)
        {
            error.clear();
            fs::copy(entry.path(), target, fs::copy_options::recursive, error);
        }
        if (error)
            break;
    }
    return folder;
}

bool Parse(int argc, char** argv, Arguments& arguments)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--tutorial")
            arguments.campaign.playTutorial = true;
        else if (flag == "--seed" && hasValue)
            arguments.campaign.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (flag == "--easy-after" && hasValue)
            arguments.campaign.easyAfterLosses = std::atoi(argv[++i]);
        else if (flag == "--runs" && hasValue)
            arguments.campaign.maxRuns = std::atoi(argv[++i]);
        else if (flag == "--data" && hasValue)
            arguments.data = argv[++i];
        else if (flag == "--out" && hasValue)
            arguments.out = argv[++i];
        else if (flag == "--difficulty" && hasValue)
        {
            const std::string_view name = argv[++i];
            if (name == "Easy")
                arguments.campaign.difficulty = Difficulty::Easy;
            else if (name == "Hard")
                arguments.campaign.difficulty = Difficulty::Hard;
            else if (name == "Normal")
                arguments.campaign.difficulty = Difficulty::Normal;
            else
                return false;
        }
        else
            return false;
    }
    return true;
}
}

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!Parse(argc, argv, arguments))
    {
        std::fprintf(
            stderr,
            "usage: %s [--seed N] [--difficulty Easy|Normal|Hard] [--easy-after LOSSES] [--runs N] [--tutorial] "
            "[--data GAME_FOLDER] [--out FILE.csv]\n",
            argv[0]);
        return 2;
    }
    // A save folder of its own, so the player's real saves are never touched and campaigns
    // side by side do not share one.
    const fs::path saves = fs::temp_directory_path() /
                           ("quillane-balance-" + std::to_string(arguments.campaign.seed) + "-" +
                            std::to_string(static_cast<unsigned long>(std::hash<std::string>{}(arguments.out))));
    fs::remove_all(saves);
    fs::create_directories(saves);
#ifdef _WIN32
    _putenv_s("APPDATA", saves.string().c_str());
#else
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
#endif
    std::error_code error;
    const fs::path game = PrivateGameFolder(arguments.data, saves / "game", error);
    if (!error)
        fs::current_path(game, error);
    if (error)
    {
        std::fprintf(stderr, "no game folder at %s (%s)\n", arguments.data.c_str(), error.message().c_str());
        return 2;
    }
    GameApp app;
    app.SetHeadless(1.0f / 60.0f);
    CampaignResult result;
    if (app.Startup() == 0)
        result = PlayCampaign(app, arguments.campaign);
    app.Shutdown();

    const std::string csv = RunsCsv(arguments.campaign.seed, result);
    if (arguments.out.empty())
        std::cout << csv;
    else
        std::ofstream(arguments.out) << csv;
    std::cerr << "seed " << arguments.campaign.seed << ": " << result.runs.size() << " flights, "
              << (result.won ? "won" : "not won, stopped by " + result.stoppedBy) << ", first ship $"
              << result.firstShipValue << " of $" << result.startingPurse
              << (arguments.campaign.playTutorial
                      ? (result.tutorialArrived ? ", tutorial arrived" : ", tutorial not arrived")
                      : "")
              << ", " << result.gameSeconds << " s of game time\n";
    fs::remove_all(saves, error);
    return result.runs.empty() && !result.tutorialArrived ? 1 : 0;
}
