/*
 * Removes three config files so that their loaders must write them from compiled-in values, then
 * copies the results to a folder under /tmp. No contents are checked; a file that was not written
 * makes copy_file throw.
 */
#include "game/content/EventsConfig.h"
#include "game/scenes/StationDescriptionsConfig.h"
#include "graphics/CameraManager.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(EventsDump, WriteShipped)
{
    std::filesystem::remove("Configs/Events.json");
    std::filesystem::remove("Configs/StationDescriptions.json");
    std::filesystem::remove("Configs/Cameras.json");
    LoadConfig(EventsConfig());
    LoadConfig(StationDescriptionsConfig());
    CameraManager::Get().Init();
    std::filesystem::create_directories("/tmp/configs_out");
    for (const char* f : {"Events.json", "StationDescriptions.json", "Cameras.json"})
        std::filesystem::copy_file(std::string("Configs/") + f, std::string("/tmp/configs_out/") + f,
                                   std::filesystem::copy_options::overwrite_existing);
}
