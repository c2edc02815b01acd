/*
 * Exercises starting, switching, winding down, pausing and loading music without a sound device.
 * The fixture writes a small JSON library of two constant-level songs, so the measured output
 * level shows which song is heard and how loud. Requests such as PlaySong mostly record what is
 * wanted in the shared musicState and musicSound, and repeated calls to AudioSystem::Update then
 * carry out the fades and the switch. The tests therefore make a request, step frames until a flag
 * in musicState clears, and then check the channel, the level and the trace.
 */
#include "audio/MusicSystem.h"

#include "audio/AudioSystem.h"
#include "audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace audiotest;

namespace
{
constexpr float Frame = 1.0f / 60.0f;

void WriteLibrary(const std::string& text)
{
    std::filesystem::create_directories("Audio");
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // loader opens it. Opening it also discards the previous library.
    std::ofstream(MusicLibraryPath) << text;
}

// Name and path go into the JSON unescaped, so neither may hold a quote or a backslash. The volume
// is written with six decimals, 0.8 as 0.800000.
std::string Song(const std::string& name, const std::string& path, float maxVolume = 1.0f)
{
    return R"({"name": ")" + name + R"(", "filepath": ")" + path +
           R"(", "groupName": "MusicGroup", "stream": false, "looping": true, "maxVolume": )" +
           std::to_string(maxVolume) + "}";
}

// Steps the audio system a frame at a time until the condition holds; the number of frames,
// or -1 after ten seconds of frames.
template <typename Condition>
int FramesUntil(Condition condition)
{
    // The condition is tested after the update, so 1 means that a single frame was enough. Callers
    // that expect a gradual change ask for more than 1, which also rejects the -1 of a timeout.
    for (int frame = 1; frame <= 600; ++frame)
    {
        AudioSystem::Get().Update(Frame);
        if (condition())
            return frame;
    }
    return -1;
}

class AudioMusic : public OfflineAudio
{
protected:
    void SetUp() override
    {
        OfflineAudio::SetUp();
        first = DcWav(TestName() + "_first", 0.5f);
        second = DcWav(TestName() + "_second", 0.25f);
        // At full volume First measures 0.5 * 0.8 = 0.4 and Second 0.25 * 1.0 = 0.25, so the two
        // cannot be confused.
        WriteLibrary("[" + Song("First", first, 0.8f) + ", " + Song("Second", second) + "]");
        LoadMusicLibrary();
    }

    std::string first, second;
};
}

TEST_F(AudioMusic, SameSongGoesOnAndAnotherFadesTheOldOutThenTheNewIn)
{
    PlaySong("First");
    EXPECT_EQ(TraceCount("[MusicSystem] Playing Song: " + first + "\n"), 1);
    EXPECT_EQ(musicSound.volume, 0.0f) << "a first song starts silent and fades in";
    ASSERT_GT(FramesUntil([] { return !musicState.fadingIn; }), 1);
    EXPECT_GT(musicSound.volume, 0.8f - 0.001f);
    // The expected level uses the volume actually reached, because the fade-in may end up to 0.001
    // short of the cap.
    EXPECT_NEAR(SettledLevel().first, 0.5f * musicSound.volume, 1e-6f);

    const ChannelHandle playing = musicSound.channel;
    PlaySong("First");
    EXPECT_FALSE(musicState.switchPending);
    EXPECT_EQ(musicSound.channel, playing) << "not restarted";
    // Without a path the text matches the line of whichever song starts, so a count still at 1
    // rules out a restart.
    EXPECT_EQ(TraceCount("[MusicSystem] Playing Song: "), 1);

    PlaySong("Second");
    const int fadeOut = FramesUntil([] { return !musicState.switchPending; });
    // A timeout's -1 would pass the upper limit below, so this check has to stand beside it. The
    // limit of 0.75 s is 45 frames.
    EXPECT_GT(fadeOut, 1);
    EXPECT_LT(fadeOut * Frame, 0.75f) << "a quick fade, on a time scale of an eighth of a second";
    EXPECT_EQ(musicSound.data, FindSong("Second"));
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(playing));
    EXPECT_LT(musicSound.volume, 0.15f) << "the new song starts one fade-in step above silence";
    EXPECT_GT(FramesUntil([] { return !musicState.fadingIn; }), 1);
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), 1u) << "never more than one music channel";
    EXPECT_NEAR(SettledLevel().first, 0.25f * musicSound.volume, 1e-6f);
}

TEST_F(AudioMusic, WindDownSlowsTheSongAndFadesItAwayWhileItKeepsPlaying)
{
    PlaySong("Second");
    FramesUntil([] { return !musicState.fadingIn; });
    const float volume = musicSound.volume;

    WindDownMusic();
    EXPECT_EQ(musicSound.pitch, 1.0f);
    AudioSystem::Get().Update(0.1f);
    // One step of 0.1 s takes 0.1 / 4 = 2.5 % off the pitch, giving 0.975, and 0.1 / 4.25, about
    // 2.4 %, off the volume.
    EXPECT_FLOAT_EQ(musicSound.pitch, 1.0f - 0.1f / 4.0f);
    EXPECT_FLOAT_EQ(musicSound.volume, volume - volume * 0.1f / 4.25f);

    while (musicState.windingDown)
        AudioSystem::Get().Update(0.1f);
    EXPECT_LT(musicSound.volume, 0.001f);
    // The pitch must approach zero without reaching it. Taking a fixed 0.025 off per step would
    // have brought it to zero after 40 steps.
    EXPECT_GT(musicSound.pitch, 0.0f);
    EXPECT_LT(musicSound.pitch, 0.01f);
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(musicSound.channel)) << "the channel plays on, silent";

    PlaySong("First");
    EXPECT_GT(FramesUntil([] { return !musicState.switchPending && !musicState.fadingIn; }), 0);
    EXPECT_NEAR(SettledLevel().first, 0.5f * 0.8f, 1e-3f) << "the next song plays at its normal pitch and volume";
}

TEST_F(AudioMusic, PauseMenuHoldsTheSongAndResumesIt)
{
    SetMusicPaused(true); // no song yet: nothing to hold
    EXPECT_FALSE(musicSound.channel.IsSet());

    PlaySong("Second");
    FramesUntil([] { return !musicState.fadingIn; });
    SetMusicPaused(true);
    EXPECT_FALSE(musicSound.active);
    EXPECT_EQ(SettledLevel().first, 0.0f);
    SetMusicPaused(false);
    EXPECT_TRUE(musicSound.active);
    EXPECT_NEAR(SettledLevel().first, 0.25f * musicSound.volume, 1e-6f);
}

TEST_F(AudioMusic, LibraryIsAnArrayOrAnObjectAndALaterNameWins)
{
    const std::string other = DcWav(TestName() + "_other", 0.1f);
    // Both entries carry the name First under different keys. Songs are found by the name inside
    // the entry, and the one under "b" comes later, so its path wins.
    WriteLibrary(R"({"a": )" + Song("First", first) + R"(, "b": )" + Song("First", other) + "}");
    LoadMusicLibrary();
    ASSERT_NE(FindSong("First"), nullptr);
    EXPECT_EQ(FindSong("First")->filepath, other);
    EXPECT_EQ(FindSong("Second"), nullptr) << "a reload replaces the songs";
}

TEST_F(AudioMusic, BrokenLibraryIsReportedOnceAndPlaySongThenHasNothingToPlay)
{
    const struct
    {
        const char* text; // null: no file
        const char* error;
    } cases[] = {
        {nullptr, "[MusicSystem] Error: File could not be opened\n"},
        {"[{\"name\": \"Title Theme\", ", "[MusicSystem] Error: [json.exception.parse_error"},
    };
    // The trace keeps growing across the cases, so the shared messages are compared with a count
    // taken beforehand. The two specific error texts differ, so a plain count of 1 works for them.
    for (const auto& c : cases)
    {
        ASSERT_TRUE(AudioSystem::Get().StartOffline(Rate));
        std::filesystem::remove(MusicLibraryPath);
        if (c.text != nullptr)
            WriteLibrary(c.text);
        const int errorsBefore = TraceCount("[MusicSystem] Error");
        const int playErrorsBefore = TraceCount("[Sound] Error : Play Data not configured\n");
        LoadMusicLibrary();
        EXPECT_EQ(TraceCount("[MusicSystem] Error"), errorsBefore + 1);
        EXPECT_EQ(TraceCount(c.error), 1) << c.error;

        // The cut-off text already contains this name, so finding no song also shows that nothing
        // was kept from a half-read library.
        PlaySong("Title Theme");
        EXPECT_EQ(TraceCount("[Sound] Error : Play Data not configured\n"), playErrorsBefore + 1);
        EXPECT_EQ(AudioSystem::Get().LiveChannels(), 0u);
        AudioSystem::Get().Update(Frame);
    }
}

TEST_F(AudioMusic, EntryThatCannotBeReadCostsOnlyItsOwnSong)
{
    // The bad entry comes first, so finding Second proves that reading went on past it.
    WriteLibrary(R"([{"name": "Broken", "filepath": 3, "groupName": "MusicGroup"}, )" + Song("Second", second) + "]");
    const int errorsBefore = TraceCount("[MusicSystem] Error");
    LoadMusicLibrary();
    EXPECT_EQ(TraceCount("[MusicSystem] Error"), errorsBefore + 1);
    EXPECT_EQ(TraceCount("type must be string, but is number"), 1);
    EXPECT_EQ(FindSong("Broken"), nullptr);
    EXPECT_NE(FindSong("Second"), nullptr);
}

TEST_F(AudioMusic, ASongTheLibraryLacksStopsTheOldSongWithOneLine)
{
    PlaySong("First");
    ASSERT_GT(FramesUntil([] { return !musicState.fadingIn; }), 1);
    const ChannelHandle playing = musicSound.channel;
    const int errorsBefore = TraceCount("[Sound] Error : Play Data not configured\n");

    PlaySong("Grind");
    FramesUntil([] { return !musicState.switchPending; });
    // Another second of frames gives an error repeated on every update the chance to show, so the
    // count below proves it is reported once.
    for (int frame = 0; frame < 60; ++frame)
        AudioSystem::Get().Update(Frame);
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(playing)) << "the old song is stopped";
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), 0u);
    EXPECT_EQ(SettledLevel().first, 0.0f) << "silence";
    EXPECT_EQ(TraceCount("[Sound] Error : Play Data not configured\n"), errorsBefore + 1);

    PlaySong("Second");
    EXPECT_GT(FramesUntil([] { return !musicState.fadingIn; }), 1) << "a known song plays again";
    EXPECT_EQ(musicSound.data, FindSong("Second"));
}
