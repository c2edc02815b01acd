/*
 * Checks how a Sound fades, pans, loops, changes pitch, pauses and shares the limited channels. A
 * test attaches data through Loaded, starts a channel with Play or PlayOnce, and then reads the
 * sound's fields or the mixed output. Constant-level files reveal the gain, while ramp files
 * reveal which file frame is being heard. Mixing moves playback forward, but a finished channel is
 * given back in AudioSystem::Update, so tests call Mix and then Update before asking whether a
 * channel is still live.
 */
#include "audio/Sound.h"

#include "audio/AudioLibrary.h"
#include "audio/AudioSystem.h"
#include "audio/AudioTestSupport.h"
#include "audio/ChannelPool.h"
#include "audio/SoundData.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace audiotest;

namespace
{
class AudioSound : public OfflineAudio
{
protected:
    // The returned sound has data but no channel yet; the caller still has to play it.
    Sound Loaded(const std::string& path, bool stream = false, bool looping = true, float maxVolume = 1.0f,
                 const std::string& group = "SfxGroup")
    {
        Sound sound;
        sound.data = LoadSound(path, group, stream, looping, maxVolume);
        return sound;
    }
};

// The file frames the mix played, one per output frame (left channel).
std::vector<long> PlayedFrames(const std::vector<float>& mix)
{
    std::vector<long> frames;
    // The mix interleaves left and right, so a step of two stays on the left channel and gives one
    // entry per output frame.
    for (std::size_t i = 0; i < mix.size(); i += 2)
        frames.push_back(RampIndex(mix[i]));
    return frames;
}
}

TEST_F(AudioSound, FadeVolumeCoversAFractionOfTheWayEachCallAndStopsAtTheCap)
{
    Sound sound = Loaded(DcWav(TestName(), 0.5f), false, true, 0.8f);
    sound.Play();
    // A fade time of zero jumps straight to the target, which gives the series below a start at
    // exactly 0.
    sound.FadeVolume(0.0f, 0.0f, 0.0f);
    ASSERT_EQ(sound.volume, 0.0f);

    // A call covers 0.1 / 0.5 = 0.2 of the distance left to the target 1.0: 0 + 0.2 * 1 = 0.2,
    // then 0.2 + 0.2 * 0.8 = 0.36, then 0.36 + 0.2 * 0.64 = 0.488.
    const float expected[] = {0.2f, 0.36f, 0.488f, 0.5904f, 0.67232f, 0.737856f, 0.7902848f};
    for (float value : expected)
    {
        sound.FadeVolume(0.1f, 1.0f, 0.5f);
        EXPECT_NEAR(sound.volume, value, 1e-6f);
    }
    // The eighth call would reach 1 - 0.8^8, about 0.832, so from here on the cap of 0.8 holds the
    // volume, exactly and not just nearly.
    for (int call = 8; call <= 10; ++call)
    {
        sound.FadeVolume(0.1f, 1.0f, 0.5f);
        EXPECT_EQ(sound.volume, 0.8f) << "call " << call;
    }
    EXPECT_NEAR(SettledLevel().first, 0.5f * 0.8f, 1e-6f) << "the channel plays at the capped volume";

    // Never played: the fade is only remembered, and without a channel nothing caps it.
    Sound idle = Loaded(TestName() + ".wav");
    for (int call = 0; call < 8; ++call)
        idle.FadeVolume(0.1f, 1.0f, 0.5f);
    EXPECT_NEAR(idle.volume, 1.0f - std::pow(0.8f, 8.0f), 1e-6f);
}

TEST_F(AudioSound, FadeVolumeJumpsWithoutAFadeTimeAndNeverOvershoots)
{
    Sound sound = Loaded(DcWav(TestName(), 0.5f));
    sound.Play();
    // In the last row the step is four times the fade time. Unlimited, it would go to 0.9 - 4 *
    // 0.8 = -2.3, and clamping that into [0, 1] would give 0. The expected 0.1 shows that the step
    // itself is limited to the whole distance.
    struct Case
    {
        float from, dt, target, fadeTime, expected;
    } cases[] = {
        {0.3f, 0.1f, 0.9f, 0.0f, 0.9f},  // no fade time: straight there
        {0.3f, 0.1f, 1.5f, -1.0f, 1.0f}, // targets are clamped into [0, 1]
        {0.3f, 0.1f, -2.0f, 0.0f, 0.0f},
        {0.2f, 1.0f, 1.0f, 0.5f, 1.0f}, // a step longer than the fade lands on the target
        {0.9f, 1.0f, 0.1f, 0.25f, 0.1f},
    };
    for (const Case& c : cases)
    {
        sound.volume = c.from;
        sound.FadeVolume(c.dt, c.target, c.fadeTime);
        EXPECT_FLOAT_EQ(sound.volume, c.expected) << c.from << " -> " << c.target;
    }
}

TEST_F(AudioSound, UpdateSpatialPansAndAttenuatesByTheOffsetFromTheCamera)
{
    Camera camera;
    // The camera sits away from the origin, so using the source's absolute position instead of its
    // offset would give wrong results.
    camera.position = {100.0f, 50.0f};
    currentCamera = &camera;
    Sound sound = Loaded(DcWav(TestName(), 0.5f));
    sound.Play();

    // The volumes fit 1 - (distance / range)^2: at 300 of 1000 that is 1 - 0.09 = 0.91, and beyond
    // the range it stays at 0. The cap is a ceiling and not a factor, so 0.91 under a cap of 0.5
    // gives 0.5, not 0.455. Pan depends on direction and not on range, so 300 to the right is
    // already fully right.
    struct Case
    {
        Vec2f offset;
        float maxVolume, pan, volume;
    } cases[] = {
        {{300.0f, 0.0f}, 1.0f, 1.0f, 0.91f}, {{-300.0f, 0.0f}, 1.0f, -1.0f, 0.91f},
        {{0.0f, 300.0f}, 1.0f, 0.0f, 0.91f}, // straight up: centred
        {{300.0f, 0.0f}, 0.5f, 1.0f, 0.5f},  // the cap wins
        {{1000.0f, 0.0f}, 1.0f, 1.0f, 0.0f}, {{2500.0f, 0.0f}, 1.0f, 1.0f, 0.0f},
        {{0.0f, 0.0f}, 1.0f, 0.0f, 1.0f}, // on the camera: centred, not undefined
    };
    for (const Case& c : cases)
    {
        sound.data->maxVolume = c.maxVolume;
        sound.UpdateSpatial(camera.position + c.offset, 1000.0f);
        EXPECT_FLOAT_EQ(sound.pan, c.pan) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(sound.volume, c.volume, 1e-6f) << c.offset.x << ", " << c.offset.y;
    }

    sound.data->maxVolume = 1.0f;
    sound.UpdateSpatial(camera.position + Vec2f{300.0f, 0.0f}, 1000.0f);
    const auto [left, right] = SettledLevel();
    EXPECT_NEAR(left, 0.0f, 1e-6f) << "full right";
    EXPECT_NEAR(right, 0.5f * 0.91f, 1e-6f);

    // The source is right on the camera, where a real range would give full volume, so the 0 comes
    // from the range alone.
    sound.UpdateSpatial(camera.position, 0.0f);
    EXPECT_EQ(sound.volume, 0.0f) << "no range: out of range";

    sound.Stop();
    // The volume is still 0 from the call above. Had this call taken effect, a source on the
    // camera would have raised it to 1.
    sound.UpdateSpatial(camera.position, 1000.0f);
    EXPECT_EQ(sound.volume, 0.0f) << "a stopped sound does not follow its source";
    // The global points at a local camera, so it must be cleared before that camera goes out of
    // scope.
    currentCamera = nullptr;
}

TEST_F(AudioSound, PlayOnceWaitsForTheOwnerToClearTheLatch)
{
    Sound sound = Loaded(DcWav(TestName(), 0.5f, 480), false, false);
    sound.PlayOnce();
    const ChannelHandle first = sound.channel;
    EXPECT_TRUE(sound.playedLatch);
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(first));

    sound.PlayOnce();
    // The refused call clears active although the channel from the first call is still playing, so
    // active alone does not tell whether a sound can be heard.
    EXPECT_FALSE(sound.active);
    EXPECT_EQ(sound.channel, first) << "a latched sound starts no channel";
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), 1u);

    // It plays its 480 frames once and then is over.
    const auto mix = Mix(2000);
    EXPECT_FLOAT_EQ(mix[2 * 100], 0.5f);
    EXPECT_FLOAT_EQ(mix[2 * 1500], 0.0f);
    // The file ended during the mix, but its channel is released by this update.
    AudioSystem::Get().Update(0.016f);
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(first)) << "finished channels are reclaimed";

    sound.playedLatch = false;
    sound.PlayOnce();
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(sound.channel));
    EXPECT_NE(sound.channel, first);
}

TEST_F(AudioSound, PlayOnceOfASoundThatDoesNotLoopPlaysThroughEvenWithLoopPoints)
{
    Sound sound = Loaded(DcWav(TestName(), 0.5f, 1000), false, false);
    sound.SetLoopPoints();
    sound.PlayOnce();
    // The mix is four times as long as the file. Had the loop points at frames 100 and 900 taken
    // effect, the channel would still be live afterwards.
    Mix(4000);
    AudioSystem::Get().Update(0.016f);
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(sound.channel));
}

// Runs the loop test once with the file streamed and once with it decoded, since both must give
// the same frames.
class AudioSoundLoop : public AudioSound, public ::testing::WithParamInterface<bool>
{
};

TEST_P(AudioSoundLoop, LoopSkipsTheFirstAndLastTenth)
{
    const bool stream = GetParam();
    Sound sound = Loaded(RampWav(TestName(), 100000), stream, true);
    sound.SetLoopPoints();
    EXPECT_EQ(sound.data->loopBegin, 10000u);
    EXPECT_EQ(sound.data->loopEnd, 90000u);

    sound.Play();
    // The first pass ends after 90000 frames and a loop lasts 80000, so 250000 frames contain two
    // jumps back, at 90000 and 170000. The third pass in the expected list is spare length.
    const auto frames = PlayedFrames(Mix(250000));
    // The mixer's resampler holds the first two frames back; after that, every frame of
    // the file in order until the loop end, and then back to the loop start.
    std::vector<long> expected;
    for (long i = 0; i < 90000; ++i)
        expected.push_back(i);
    for (int pass = 0; pass < 3; ++pass)
        for (long i = 10000; i < 90000; ++i)
            expected.push_back(i);
    // Output frame i carries file frame i - 2 because of the resampler's delay. ASSERT ends the
    // test at the first mismatch instead of reporting thousands.
    for (std::size_t i = 2; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], expected[i - 2]) << "output frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioSoundLoop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Streamed" : "Decoded"; });

TEST_F(AudioSound, LoopPointsSetWhilePlayingApplyToThatChannel)
{
    Sound sound = Loaded(RampWav(TestName(), 1000), false, false);
    sound.Play();
    // The sound was loaded as not looping, yet setting loop points on its live channel makes it
    // loop. PlayOnce, in contrast, plays through points set beforehand.
    sound.SetLoopPoints();
    const auto frames = PlayedFrames(Mix(2000));
    EXPECT_EQ(frames[2 + 899], 899);
    EXPECT_EQ(frames[2 + 900], 100) << "loops from 90 % back to 10 %";
}

TEST_F(AudioSound, PitchScalesThePlaybackRateAndZeroHoldsItAlmostStill)
{
    Sound sound = Loaded(RampWav(TestName(), 100000));
    sound.Play();
    sound.SetPitch(2.0f);
    EXPECT_EQ(sound.pitch, 2.0f);
    auto frames = PlayedFrames(Mix(2000));
    // Taking a difference cancels the resampler's delay, and starting at frame 1000 skips the
    // beginning. At double rate, 999 output frames cover 1998 file frames.
    EXPECT_NEAR(frames[1999] - frames[1000], 2 * 999, 2);

    sound.SetPitch(0.0f);
    EXPECT_EQ(sound.pitch, 0.0f);
    // These frames are discarded so that the change of rate does not count in the measurement.
    Mix(64);
    frames = PlayedFrames(Mix(2000));
    EXPECT_LE(frames[1999] - frames[0], 2) << "a pitch of 0 all but stops the channel";
}

TEST_F(AudioSound, PausedChannelIsSilentAndResumesWhereItStopped)
{
    Sound sound = Loaded(RampWav(TestName(), 100000));
    sound.Play();
    const long before = PlayedFrames(Mix(1000)).back();

    sound.SetPaused(true);
    EXPECT_FALSE(sound.active);
    const auto paused = Mix(1000);
    // Checking the last sample leaves room for the output to die away at the start of the pause.
    EXPECT_EQ(paused.back(), 0.0f);
    AudioSystem::Get().Update(0.016f);
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(sound.channel)) << "a paused channel is kept";

    sound.SetPaused(false);
    EXPECT_TRUE(sound.active);
    const auto frames = PlayedFrames(Mix(1000));
    // Had the channel run on silently, it would be about 1000 frames further. The tolerance of 3
    // absorbs small shifts around the pause.
    EXPECT_NEAR(frames[10], before + 10, 3);
}

TEST_F(AudioSound, StaleHandleNeverReachesTheChannelThatReplacedIt)
{
    const std::string path = DcWav(TestName(), 0.5f, 4800);
    Sound first = Loaded(path, false, false);
    first.Play();
    Mix(6000);
    AudioSystem::Get().Update(0.016f);
    ASSERT_FALSE(AudioSystem::Get().ChannelLive(first.channel));

    // The next play of the same sound takes over the finished channel.
    Sound second = Loaded(path, false, true);
    second.Play();
    // The slot index is the same, yet the old handle is not live, so a handle identifies more than
    // its slot.
    ASSERT_EQ(second.channel.index, first.channel.index);
    // These calls would silence the new channel, speed it up and end it if the stale handle still
    // reached it.
    first.FadeVolume(0.0f, 0.0f, 0.0f);
    first.SetPitch(3.0f);
    first.Stop();
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(second.channel));
    EXPECT_NEAR(SettledLevel().first, 0.5f, 1e-6f) << "the old owner's calls went nowhere";

    // A copy of the owner shares its channel.
    Sound copy = second;
    copy.Stop();
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(second.channel));
}

TEST_F(AudioSound, NewChannelStartsAtTheVolumeCapAndReplacesTheOwnersOldOne)
{
    Sound sound = Loaded(DcWav(TestName(), 0.5f), false, true, 0.6f);
    sound.Play();
    const ChannelHandle first = sound.channel;
    EXPECT_NEAR(SettledLevel().first, 0.5f * 0.6f, 1e-6f);
    sound.Play();
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(first));
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), 1u);
    // The level is still 0.3. Two channels playing together would have given 0.6.
    EXPECT_NEAR(SettledLevel().first, 0.5f * 0.6f, 1e-6f);
}

TEST_F(AudioSound, WhenEveryChannelPlaysTheLeastImportantGivesWay)
{
    Sound background = Loaded(DcWav(TestName() + "_loop", 0.001f));
    background.priority = 200;
    // The copies are made before anything plays. Copies of a playing sound would share its channel
    // instead of filling the pool.
    std::vector<Sound> playing(ChannelPool::MaxChannels, background);
    for (Sound& sound : playing)
        sound.Play();
    ASSERT_EQ(AudioSystem::Get().LiveChannels(), ChannelPool::MaxChannels);

    Sound unimportant = Loaded(DcWav(TestName() + "_minor", 0.5f));
    // A larger number means less important: 256 loses to the 200 of the playing sounds and gets no
    // channel, while 0 below takes one from them.
    unimportant.priority = 256;
    unimportant.Play();
    EXPECT_FALSE(AudioSystem::Get().ChannelLive(unimportant.channel));

    Sound urgent = Loaded(DcWav(TestName() + "_major", 0.5f));
    urgent.priority = 0;
    urgent.Play();
    EXPECT_TRUE(AudioSystem::Get().ChannelLive(urgent.channel));
    EXPECT_EQ(AudioSystem::Get().LiveChannels(), ChannelPool::MaxChannels);
}

TEST_F(AudioSound, WithoutDataEachOperationNamesItselfAndPlaysNothing)
{
    struct Case
    {
        const char* operation;
        void (Sound::*call)();
    } cases[] = {{"Play", &Sound::Play}, {"PlayOnce", &Sound::PlayOnce}, {"SetLoopPoints", &Sound::SetLoopPoints}};
    for (const Case& c : cases)
    {
        // The operation's name is part of the text, so PlayOnce has to report under its own name
        // and not as Play.
        const std::string error = std::string("[Sound] Error : ") + c.operation + " Data not configured\n";
        const int before = TraceCount(error);
        Sound sound;
        (sound.*c.call)();
        EXPECT_FALSE(sound.active);
        EXPECT_FALSE(sound.channel.IsSet());
        EXPECT_EQ(TraceCount(error), before + 1) << c.operation;
    }
}
