/*
 * Turns an owner's requests into AudioSystem calls on the one channel handle a Sound holds, and
 * remembers the last volume, pitch and pan. Play replaces the handle, and the other operations act
 * on whatever handle is stored. The settings for playing live in the shared SoundData, so changes
 * made there reach every Sound using it. The JSON functions write those settings and get the data
 * back through LoadSound.
 */
#include "audio/Sound.h"

#include "audio/AudioLibrary.h"
#include "audio/AudioSystem.h"
#include "engine/Trace.h"
#include "graphics/CameraManager.h"

#include <algorithm>

namespace
{
void ReportUnconfigured(const char* operation)
{
    Trace("[Sound] Error : %s Data not configured", operation);
}
}

void Sound::Play()
{
    if (data == nullptr)
    {
        ReportUnconfigured("Play");
        return;
    }
    AudioSystem& audio = AudioSystem::Get();
    // The handle is about to be overwritten; without this stop, a looping channel would play on
    // with this sound no longer able to reach it.
    if (channel.IsSet())
    {
        audio.StopChannel(channel);
        active = false;
    }
    channel = audio.StartChannel(*data, priority);
    active = true;
}

void Sound::PlayOnce()
{
    if (data == nullptr)
    {
        ReportUnconfigured("PlayOnce");
        return;
    }
    // A repeated call starts nothing and leaves the channel alone, but clears active, so
    // UpdateSpatial no longer moves the sound.
    if (playedLatch)
    {
        active = false;
        return;
    }
    Play();
    // Loop points make new channels loop even when looping is false; this turns it off for this
    // channel and leaves the shared data as it is.
    if (!data->looping)
        AudioSystem::Get().SetChannelLooping(channel, false);
    playedLatch = true;
}

void Sound::Stop()
{
    AudioSystem::Get().StopChannel(channel);
    active = false;
}

void Sound::Release()
{
    AudioSystem::Get().StopEndlessChannel(channel);
    active = false;
}

void Sound::SetPaused(bool paused)
{
    // A paused channel is not playing, so it stops following its source until it resumes.
    const bool live = AudioSystem::Get().SetChannelPaused(channel, paused);
    // Resuming a sound whose channel has ended leaves it inactive, since the call then reports no
    // live channel.
    active = live && !paused;
}

void Sound::SetLoopPoints()
{
    if (data == nullptr)
    {
        ReportUnconfigured("SetLoopPoints");
        return;
    }
    const auto length = AudioLibrary::Get().Length(*data);
    if (!length)
        return;
    data->loopsBetweenPoints = true;
    // Whole-number arithmetic, multiplied before dividing to lose less: 1005 frames give 100 and
    // 904.
    data->loopBegin = *length * 10 / 100;
    data->loopEnd = *length * 90 / 100;
    AudioSystem::Get().ApplyLoopPoints(channel, *data);
}

void Sound::FadeVolume(float dt, float target, float fadeTime)
{
    const float goal = std::clamp(target, 0.0f, 1.0f);
    float next = goal;
    if (fadeTime > 0.0f)
    {
        // Going from 0.8 to 0 with dt 0.1 and fadeTime 0.4 gives 0.6, then 0.45. A dt longer than
        // fadeTime would overshoot, so the check below settles on the goal.
        next = volume + (goal - volume) * dt / fadeTime;
        if ((volume <= goal && next > goal) || (volume >= goal && next < goal))
            next = goal;
    }
    volume = next;
    // Without a channel the volume is kept uncapped; the cap is applied only below.
    if (!channel.IsSet())
        return;
    const float cap = data != nullptr ? data->maxVolume : 1.0f;
    volume = std::max(0.0f, std::min(next, cap));
    AudioSystem::Get().SetChannelVolume(channel, volume);
}

void Sound::UpdateSpatial(Vec2f worldPosition, float maxDistance)
{
    if (!active)
        return;
    const Vec2f listener = currentCamera != nullptr ? currentCamera->position : Vec2f{};
    const Vec2f offset = worldPosition - listener;
    // Pan is the sideways part of the direction, within [-1, 1]: an offset of (3, 4) has distance
    // 5 and pan 0.6.
    const float distance = offset.Length();
    // A source on the listener has no direction: it is heard from the middle.
    pan = distance > 0.0f ? offset.x / distance : 0.0f;
    // No range at all is out of range, rather than a division by zero.
    float attenuation = 1.0f;
    // Loudness falls with the square of the distance: 0.75 at half the range, 0 at its end, before
    // the cap.
    if (maxDistance > 0.0f)
    {
        const float reach = std::min(distance, maxDistance) / maxDistance;
        attenuation = reach * reach;
    }
    const float cap = data != nullptr ? data->maxVolume : 1.0f;
    volume = std::max(0.0f, std::min(1.0f - attenuation, cap));
    AudioSystem& audio = AudioSystem::Get();
    audio.SetChannelPan(channel, pan);
    audio.SetChannelVolume(channel, volume);
}

void Sound::SetPitch(float newPitch)
{
    pitch = newPitch;
    AudioSystem::Get().SetChannelPitch(channel, pitch);
}

void to_json(Json& j, const Sound& sound)
{
    const SoundData fallback;
    const SoundData& data = sound.data != nullptr ? *sound.data : fallback;
    j = Json::object();
    j["filepath"] = data.filepath;
    // Without data the group name would be empty, so the default that from_json uses is written.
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
    // The path is required and throws when missing, even though an empty one is accepted.
    const std::string filepath = j.at("filepath").get<std::string>();
    if (!filepath.empty())
        sound.data = LoadSound(filepath, j.value("groupName", std::string("SfxGroup")), j.value("stream", true),
                               j.value("looping", false), j.value("maxVolume", 1.0f));
    ReadIfPresent(j, "priority", sound.priority);
}
