#include "audio/Sound.h"

#include "audio/AudioLibrary.h"

void to_json(Json& j, const Sound& sound)
{
    const SoundData fallback;
    const SoundData& data = sound.data != nullptr ? *sound.data : fallback;
    j = Json::object();
    j["filepath"] = data.filepath;
    j["groupName"] = sound.data != nullptr ? data.groupName : "SfxGroup";
    j["stream"] = data.stream;
    j["looping"] = data.looping;
    j["maxVolume"] = data.maxVolume;
}

void from_json(const Json& j, Sound& sound)
{
    // An empty path is how a sound without data is written; it stays without data.
    if (j.is_string())
    {
        if (!j.get_ref<const std::string&>().empty())
            sound.data = LoadSound(j.get<std::string>(), "SfxGroup", true, false, 1.0f);
        return;
    }
    const std::string filepath = j.at("filepath").get<std::string>();
    if (!filepath.empty())
        sound.data = LoadSound(filepath, j.value("groupName", std::string("SfxGroup")), j.value("stream", true),
                               j.value("looping", false), j.value("maxVolume", 1.0f));
    ReadIfPresent(j, "priority", sound.priority);
}
