/*
 * Holds the built-in words for station names and descriptions and binds each list to its key in a
 * JSON config table. The lists are plain globals, so the station generator reads whatever they
 * hold at the time it runs.
 */
#include "game/scenes/StationDescriptionsConfig.h"

std::vector<std::string> stationNames = {"Interstellar", "Orion's",   "Void Vault", "Unity",     "Horizon",
                                         "Serenity",     "Discovery", "Aurora",     "Celestial", "Galactic",
                                         "Odyssey",      "Cosmos",    "Venture",    "Leo's",     "Cygnus'",
                                         "Cassiopeia's", "Scorpius'", "Gemini's",   "Taurus'"};

// Each type can follow each name, so the built-in lists give 19 × 4 = 76 different names.
std::vector<std::string> stationTypes = {"Station", "Port", "Outpost", "Junction"};

// A generation hands three stations three different lines, so there must be at least three.
std::vector<std::string> stationDescriptions = {
    "I am a space station :D",
    "Hellloooo :D",
    "Random description go brrrr",
    "Now with 20% more docking bays!",
    "Please wipe your thrusters before entering",
    "Our coffee is older than the station",
};

ConfigTable StationDescriptionsConfig()
{
    return {"Configs/StationDescriptions.json",
            {BindConfig("Names", stationNames), BindConfig("Types", stationTypes),
             BindConfig("Descriptions", stationDescriptions)}};
}
