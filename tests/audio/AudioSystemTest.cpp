/*
 * Checks the audio engine as a whole: group volumes in the mix, a start that fails, and a real
 * start inside the game. The first test reads exact levels from the offline mixer, while the last
 * runs against the machine's own sound device or a silent replacement. Where the log may already
 * hold lines from other tests, counts are taken before and compared afterwards.
 */
#include "audio/AudioSystem.h"

#include "audio/AudioTestSupport.h"
#include "audio/Sound.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using namespace audiotest;

namespace
{
using AudioSystemMix = OfflineAudio;
}

TEST_F(AudioSystemMix, OptionVolumesScaleTheirGroupsInTheMix)
{
    Sound music, effect, notification;
    // The three levels differ, so a group scaled by the wrong slider changes the sum. Together
    // they reach 0.7, which stays below full scale.
    music.data = LoadSound(DcWav(TestName() + "_music", 0.4f), "MusicGroup", false, true, 1.0f);
    effect.data = LoadSound(DcWav(TestName() + "_sfx", 0.2f), "SfxGroup", false, true, 1.0f);
    notification.data = LoadSound(DcWav(TestName() + "_note", 0.1f), "NotificationsGroup", false, true, 1.0f);
    music.Play();
    effect.Play();
    notification.Play();

    const struct
    {
        // The requested slider values come first, then the values expected after limiting to 0 to
        // 1: 1.5 becomes 1 and -1 becomes 0.
        float sfx, music, sfxApplied, musicApplied;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.25f, 0.5f, 0.25f}, {1.5f, -1.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f, 1.0f}};
    AudioSystem& audio = AudioSystem::Get();
    for (const auto& c : cases)
    {
        audio.SetSfxVolume(c.sfx);
        audio.SetMusicVolume(c.music);
        EXPECT_EQ(audio.GroupVolume(SoundGroup::Sfx), c.sfxApplied);
        EXPECT_EQ(audio.GroupVolume(SoundGroup::Notifications), c.sfxApplied);
        EXPECT_EQ(audio.GroupVolume(SoundGroup::Music), c.musicApplied);
        const auto [left, right] = SettledLevel();
        // Notifications follow the effects slider. With sfx 0.5 and music 0.25 this gives 0.4 *
        // 0.25 + 0.3 * 0.5 = 0.25.
        const float expected = 0.4f * c.musicApplied + (0.2f + 0.1f) * c.sfxApplied;
        EXPECT_NEAR(left, expected, 1e-6f) << c.sfx << ", " << c.music;
        EXPECT_NEAR(right, expected, 1e-6f);
    }
}

TEST(AudioSystem, EngineThatCannotStartIsReportedAndEveryAudioCallIsSkipped)
{
    AudioSystem& audio = AudioSystem::Get();
    // A sample rate of 0 is what makes the start fail, on any machine.
    EXPECT_FALSE(audio.StartOffline(0));
    EXPECT_FALSE(audio.Running());
    EXPECT_EQ(TraceCount("[AUDIO] ERROR: (-2) Invalid argument\n"), 1);

    Sound sound;
    sound.data = LoadSound(DcWav(TestName(), 0.5f), "SfxGroup", false, true, 1.0f);
    // Each of these calls has to return normally without an engine; the checks at the end show
    // that no channel was assigned and no frames were mixed.
    sound.Play();
    sound.SetLoopPoints();
    sound.FadeVolume(0.1f, 1.0f, 0.5f);
    sound.SetPitch(0.5f);
    sound.SetPaused(true);
    sound.Stop();
    audio.SetSfxVolume(0.5f);
    audio.SetMusicVolume(0.5f);
    audio.Update(0.016f);
    float frame[2] = {};
    EXPECT_EQ(audio.ReadMixedFrames(frame, 1), 0u);
    EXPECT_FALSE(sound.channel.IsSet());
    EXPECT_FALSE(sound.data->prepared) << "no file is read for an engine that is not there";
}

TEST(AudioSystemGame, RealStartPlaysSilentlyWithoutASoundCardAndTheGameGoesOn)
{
    // Other tests may share this process and its trace log.
    const int errorsBefore = TraceCount("[AUDIO] ERROR");
    const int silentBefore = TraceCount("[AUDIO] No sound device: playing silently\n");
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    AudioSystem& audio = AudioSystem::Get();
    ASSERT_TRUE(audio.Running());
    EXPECT_FALSE(audio.Offline());
    // Without this directory Linux offers no ALSA device, so silence is certain. When it exists
    // the device may still fail to open, so nothing is claimed.
    if (!std::filesystem::exists("/dev/snd"))
    {
        EXPECT_TRUE(audio.Silent()) << "no sound card here: miniaudio's null device";
    }
    // Lets the test pass with or without a sound card: the message is expected once when silent
    // and not at all otherwise.
    const int silentLines = audio.Silent() ? 1 : 0;
    EXPECT_EQ(TraceCount("[AUDIO] No sound device: playing silently\n"), silentBefore + silentLines);
    EXPECT_EQ(TraceCount("[AUDIO] ERROR"), errorsBefore);
    EXPECT_NE(game.TraceLog().find(" [System] Initialized - AudioSystem\n"), std::string::npos);

    // The device mixes in real time: a tenth of a second of sound ends and its channel is
    // given back while the game runs on.
    Sound blip;
    // A tenth of the sample rate in frames, such as 4800 at 48000, and not looping, so the sound
    // ends by itself.
    blip.data = LoadSound(DcWav(TestName(), 0.5f, audio.SampleRate() / 10), "SfxGroup", false, false, 1.0f);
    blip.Play();
    game.StepFrames(1);
    EXPECT_TRUE(audio.ChannelLive(blip.channel));
    // The sound needs real time to finish, so frames are stepped until its channel is free. The
    // five second limit keeps a channel that never ends from hanging the test, and the check after
    // the loop then fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.ChannelLive(blip.channel) && std::chrono::steady_clock::now() < deadline)
        game.StepFrames(1);
    EXPECT_FALSE(audio.ChannelLive(blip.channel));
    // Further frames would reveal a message that is repeated on each update.
    game.StepFrames(10);
    EXPECT_EQ(TraceCount("[AUDIO] No sound device: playing silently\n"), silentBefore + silentLines) << "said once";
}
