#include "audio/AudioLibrary.h"

#include "engine/Trace.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace
{
std::unordered_map<std::string, std::unique_ptr<SoundData>>& Library()
{
    static std::unordered_map<std::string, std::unique_ptr<SoundData>> library;
    return library;
}

bool IsGroupName(const std::string& name)
{
    return name == "MusicGroup" || name == "SfxGroup" || name == "NotificationsGroup";
}
}

SoundData* LoadSound(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                     float maxVolume)
{
    auto& library = Library();
    if (const auto it = library.find(filepath); it != library.end())
        return it->second.get();
    auto data = std::make_unique<SoundData>(SoundData{filepath, groupName, stream, looping, std::clamp(maxVolume, 0.0f, 1.0f)});
    SoundData* shared = data.get();
    library.emplace(filepath, std::move(data));
    Trace("[AudioLibrary] Added Sound: %s", filepath.c_str());
    if (!IsGroupName(groupName))
        Trace("[AudioLibrary] Error: Invalid Group Name: %s", groupName.c_str());
    return shared;
}
