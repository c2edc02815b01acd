// The simulated player's program on the shipped data: no window, the real update at fixed
// steps. Its campaigns are what tools/balance reports, so what they rest on is checked here:
// the same seed plays the same campaign, its flight rule brings a new player through the
// tutorial, and a shipped flight takes minutes and meets enemies.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace
{
struct Played
{
    int exitCode = -1;
    std::string csv;
    std::string report; // the program's closing line
};

// One campaign of the program; the arguments are this file's own.
Played Play(const std::string& name, const std::string& arguments)
{
    const std::string csv = TestEnv().root + "/" + name + ".csv";
    const std::string report = TestEnv().root + "/" + name + ".txt";
    const std::string command = "'" + BalanceBinaryPath() + "' --data '" + TestEnv().gameFolder + "' --out '" + csv +
                                "' " + arguments + " >/dev/null 2>'" + report + "'";
    Played played;
    const int status = std::system(command.c_str());
    played.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    played.csv = ReadWholeFile(csv);
    played.report = ReadWholeFile(report);
    return played;
}

// The CSV's rows as named fields.
std::vector<std::map<std::string, std::string>> Rows(const std::string& csv)
{
    std::istringstream lines(csv);
    std::string line;
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    const auto split = [](const std::string& text)
    {
        std::vector<std::string> fields;
        std::stringstream stream(text);
        for (std::string field; std::getline(stream, field, ',');)
            fields.push_back(field);
        return fields;
    };
    if (std::getline(lines, line))
        header = split(line);
    while (std::getline(lines, line))
    {
        const std::vector<std::string> fields = split(line);
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
    }
    return rows;
}
}

TEST(SimulatedPlayer, ASeedPlaysTheSameCampaignTwice)
{
    auto first = std::async(std::launch::async, [] { return Play("same-a", "--seed 5 --runs 1"); });
    const Played second = Play("same-b", "--seed 5 --runs 1");
    const Played one = first.get();
    ASSERT_EQ(one.exitCode, 0) << one.report;
    ASSERT_EQ(Rows(one.csv).size(), 1u) << one.csv;
    EXPECT_EQ(one.csv, second.csv) << "the same seed, the same flight";
}

TEST(SimulatedPlayer, TheTutorialFlownByTheFlightRuleArrives)
{
    const Played tutorial = Play("tutorial", "--seed 2 --runs 0 --tutorial");
    EXPECT_EQ(tutorial.exitCode, 0) << tutorial.report;
    EXPECT_NE(tutorial.report.find("tutorial arrived"), std::string::npos) << tutorial.report;
}

// The first flight of a few seeded campaigns per difficulty, side by side. The bounds are
// wide: they catch a flight that is over in seconds or never ends, or one with nobody in it,
// not a change of tuning (tools/balance/README.md has the figures over 50 campaigns).
TEST(SimulatedPlayer, ShippedFlightsTakeMinutesAndMeetEnemies)
{
    struct Case
    {
        const char* difficulty;
        double shortest, longest; // seconds, for every flight
    };
    const Case cases[] = {{"Easy", 100.0, 300.0}, {"Normal", 100.0, 300.0}, {"Hard", 100.0, 360.0}};
    constexpr int Seeds = 2;
    std::vector<std::future<Played>> runs;
    for (const Case& c : cases)
        for (int seed = 1; seed <= Seeds; ++seed)
            runs.push_back(std::async(std::launch::async,
                                      [c, seed]
                                      {
                                          return Play(std::string("table-") + c.difficulty + std::to_string(seed),
                                                      "--seed " + std::to_string(seed) + " --runs 1 --difficulty " +
                                                          c.difficulty);
                                      }));
    std::size_t next = 0;
    for (const Case& c : cases)
    {
        int met = 0;
        for (int seed = 1; seed <= Seeds; ++seed)
        {
            const Played played = runs[next++].get();
            SCOPED_TRACE(std::string(c.difficulty) + ", seed " + std::to_string(seed) + ": " + played.report);
            const auto rows = Rows(played.csv);
            ASSERT_EQ(rows.size(), 1u) << played.csv;
            const auto& row = rows.front();
            EXPECT_EQ(row.at("difficulty"), c.difficulty) << "the player picked that station";
            EXPECT_EQ(row.at("timed_out"), "0") << "the flight ended";
            const double seconds = std::stod(row.at("flight_seconds"));
            if (row.at("lost") == "0")
            {
                EXPECT_GE(seconds, c.shortest) << "a flight worth flying";
                EXPECT_LE(seconds, c.longest) << "and not an endless one";
            }
            met += std::stoi(row.at("enemies_met"));
        }
        EXPECT_GE(met, 1) << c.difficulty << ": enemies come at the player";
    }
}
