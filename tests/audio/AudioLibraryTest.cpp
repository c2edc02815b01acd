/*
 * Checks how the sound library shares, limits, reports and forgets sounds, using small generated
 * WAV files and an offline engine. Most tests load a sound, play it and compare the mixed level,
 * the trace log or the decode count with exact expectations. The library outlives a single test,
 * so file names come from the test's name and decode counts are compared with a value taken
 * beforehand. The last two tests skip the fixture because they control the engine's start and
 * shutdown themselves.
 */
#include "audio/AudioLibrary.h"

#include "audio/AudioSystem.h"
#include "audio/AudioTestSupport.h"
#include "audio/Sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace audiotest;

namespace
{
using AudioLibraryMix = OfflineAudio;
}

TEST_F(AudioLibraryMix, SamePathIsSharedAndDecodedOnceWithTheFirstRequestsSettings)
{
    const std::string path = DcWav(TestName(), 0.5f);
    const std::size_t decodesBefore = AudioLibrary::Get().DecodeCount();

    Sound quiet;
    quiet.data = LoadSound(path, "SfxGroup", false, true, 0.5f);
    // The second request names the same file but another group, streaming mode and maximum volume,
    // so any setting it managed to change would show below.
    Sound loud;
    from_json(Json::parse(R"({"filepath": ")" + path + R"(", "groupName": "MusicGroup", "stream": true,
                              "looping": false, "maxVolume": 0.9})"),
              loud);
    ASSERT_EQ(loud.data, quiet.data);
    EXPECT_EQ(loud.data->maxVolume, 0.5f);
    EXPECT_EQ(loud.data->group, SoundGroup::Sfx);
    EXPECT_FALSE(loud.data->stream);
    EXPECT_EQ(TraceCount("[AudioLibrary] Added Sound: " + path + "\n"), 1);

    // Playing and requesting the file again must not decode it again. The mix in between moves
    // playback forward, and the request asks for yet another maximum volume.
    for (int i = 0; i < 20; ++i)
    {
        loud.Play();
        quiet.Play();
        Mix(256);
        LoadSound(path, "SfxGroup", false, true, 1.0f);
    }
    EXPECT_EQ(AudioLibrary::Get().DecodeCount(), decodesBefore + 1) << "one decode, however often it plays";

    // Leaves only one sound in the mix. Its file level of 0.5 times the capped volume of 0.5 gives
    // the 0.25 expected below.
    quiet.Stop();
    loud.FadeVolume(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(loud.volume, 0.5f) << "capped by the first request's maxVolume";
    EXPECT_NEAR(SettledLevel().first, 0.25f, 1e-6f);
}

TEST_F(AudioLibraryMix, MaxVolumeIsClampedIntoZeroToOne)
{
    const struct
    {
        float requested, loaded;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.35f, 0.35f}};
    int n = 0;
    for (const auto& c : cases)
    {
        // Each case needs a file of its own: a repeated path would return the first case's data
        // with its maxVolume.
        const SoundData* data =
            LoadSound(DcWav(TestName() + std::to_string(n++), 0.5f), "SfxGroup", false, false, c.requested);
        EXPECT_EQ(data->maxVolume, c.loaded) << c.requested;
    }
}

TEST_F(AudioLibraryMix, UnknownGroupIsReportedAndPlaysOnTheMasterOutput)
{
    Sound sound;
    // The name differs from a valid one only in case, which shows that group names must match
    // exactly.
    sound.data = LoadSound(DcWav(TestName(), 0.5f), "sfxgroup", false, true, 1.0f);
    EXPECT_EQ(TraceCount("[AudioLibrary] Error: Invalid Group Name: sfxgroup\n"), 1);
    EXPECT_EQ(sound.data->group, SoundGroup::None);

    // With both sliders at zero, a sound in any slider's group would be silent, so hearing the
    // full 0.5 proves it bypasses them.
    AudioSystem::Get().SetSfxVolume(0.0f);
    AudioSystem::Get().SetMusicVolume(0.0f);
    sound.Play();
    EXPECT_NEAR(SettledLevel().first, 0.5f, 1e-6f) << "no option slider reaches it";
}

TEST_F(AudioLibraryMix, UnreadableFileIsReportedOnceAndPlaysNothing)
{
    const std::string name = TestName();
    std::ofstream(name + "_text.wav") << "not a sound at all";
    std::ofstream(name + "_text.mp3") << "not a sound either";
    // Missing files and files with unreadable content are each tried both streamed and not
    // streamed.
    const struct
    {
        std::string path;
        bool stream;
    } cases[] = {
        {name + "_missing.wav", false},
        {name + "_text.wav", false},
        {name + "_missing.mp3", true},
        {name + "_text.mp3", true},
    };
    for (const auto& c : cases)
    {
        Sound sound;
        sound.data = LoadSound(c.path, "SfxGroup", c.stream, true, 1.0f);
        EXPECT_FALSE(sound.data->playable) << c.path;
        // Repeated plays and the loop point call must not add to the single error line counted
        // below.
        for (int i = 0; i < 3; ++i)
            sound.Play();
        sound.SetLoopPoints();
        EXPECT_TRUE(sound.active) << "the owner carries on as if it played";
        EXPECT_FALSE(AudioSystem::Get().ChannelLive(sound.channel));
        EXPECT_EQ(TraceCount("[AudioLibrary] Error: Could not read " + c.path + ": "), 1) << c.path;
    }
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), 0u);
    EXPECT_EQ(SettledLevel().first, 0.0f);
}

TEST(AudioLibrary, SoundsAskedForBeforeTheEngineStartsAreReadWhenItStarts)
{
    AudioSystem& audio = AudioSystem::Get();
    // A test that ran earlier in this process may have left an engine running.
    audio.Shutdown();
    const std::size_t decodesBefore = AudioLibrary::Get().DecodeCount();
    Sound early;
    early.data = LoadSound(DcWav(TestName(), 0.5f), "SfxGroup", false, true, 1.0f);
    EXPECT_FALSE(early.data->prepared) << "nothing is read without an engine";
    early.Play();
    EXPECT_FALSE(early.channel.IsSet());

    // Starting the engine reads the sound that was waiting, which accounts for the one extra
    // decode.
    ASSERT_TRUE(audio.StartOffline(Rate));
    EXPECT_TRUE(early.data->playable);
    EXPECT_EQ(AudioLibrary::Get().DecodeCount(), decodesBefore + 1);
    // Played again because the earlier call got no channel.
    early.Play();
    EXPECT_NEAR(SettledLevel().first, 0.5f, 1e-6f);
}

TEST(AudioLibrary, ShutDownNamesEverySoundAndForgetsIt)
{
    ASSERT_TRUE(AudioSystem::Get().StartOffline(Rate));
    const std::string first = DcWav(TestName() + "_a", 0.5f);
    const std::string second = DcWav(TestName() + "_b", 0.5f);
    Sound playing;
    playing.data = LoadSound(first, "SfxGroup", false, true, 1.0f);
    // No Sound keeps this result, yet the library still holds the entry and must name it at
    // shutdown.
    LoadSound(second, "NotificationsGroup", true, false, 1.0f);
    // Shutdown is also tested with a sound still playing.
    playing.Play();

    AudioSystem::Get().Shutdown();
    EXPECT_FALSE(AudioSystem::Get().Running());
    EXPECT_EQ(AudioLibrary::Get().Size(), 0u);
    const std::string log = TraceLog();
    const auto firstLine = log.find("[Sound Data] Sound with filepath " + first + " removed\n");
    const auto secondLine = log.find("[Sound Data] Sound with filepath " + second + " removed\n");
    ASSERT_NE(firstLine, std::string::npos);
    ASSERT_NE(secondLine, std::string::npos);
    EXPECT_LT(firstLine, secondLine) << "in the order they were loaded";

    LoadSound(first, "SfxGroup", false, true, 1.0f);
    // One line comes from the load before the shutdown and one from the load after it; a surviving
    // entry would have left the count at 1.
    EXPECT_EQ(TraceCount("[AudioLibrary] Added Sound: " + first + "\n"), 2) << "a new entry after the clear";
}
