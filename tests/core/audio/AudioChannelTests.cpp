/*
 * Checks how one channel handles end callbacks, volume fades and pauses over time. The fixture
 * boots the manager once per test, and each test drives the SFX channel directly or through the
 * manager, moves time on with Step and reads the channel's audio source. Results therefore depend
 * on the number of steps times the frame length, not on real time.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioChannel.h"
#include "platform/engine/Time.h"
#include "tests/core/audio/AudioTestWorld.h"

namespace {

using BNAudio::AudioManager;

// At this frame length a clip of 22050 samples, one second long, lasts ten steps.
constexpr double FRAME = 0.1;

class AudioChannelTest : public AudioTestWorld {
protected:
    // The base class is built first, so the facade and the mixer asset exist when Boot runs here.
    // The base also owns the manager that this reference points to.
    AudioChannelTest() : m_audio(Boot()) {}

    BNAudio::AudioChannel& Sfx() { return *m_audio.GetChannel(AudioManager::CHANNEL_SFX); }

    AudioManager& m_audio;
};

TEST_F(AudioChannelTest, AClipEndCallbackFiresOnceForItsOwnPlayAndALaterPlayOrStopCancelsIt) {
    const auto a = Ref(WriteClip("A", 22050));
    const auto b = Ref(WriteClip("B", 22050));
    int aDone = 0;
    int bDone = 0;
    Sfx().Play(&a, 0, true, false, [&] { ++aDone; });
    Step(5, FRAME);
    Sfx().Play(&b, 0, true, false, [&] { ++bDone; });
    Step(6, FRAME);  // A's length has passed since A started; B is only half done
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 0);
    // B is now 1.1 s into its 1.0 s, so its callback has fired. The 20 steps after this would
    // reveal a second call, or a late one for A.
    Step(5, FRAME);
    EXPECT_EQ(bDone, 1);
    Step(20, FRAME);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);

    int stopped = 0;
    Sfx().Play(&a, 0, true, true, [&] { ++stopped; });
    Step(3, FRAME);
    // Stopped after 0.3 s; the 2 s that follow are longer than the clip, so a wait left running
    // would have counted.
    Sfx().Stop();
    EXPECT_FALSE(Sfx().GetAudioSource()->IsPlaying());
    Step(20, FRAME);
    EXPECT_EQ(stopped, 0);

    // A callback that plays again on the channel starts a fresh wait with its own callback.
    int replays = 0;
    Sfx().Play(&a, 0, true, false, [&] { Sfx().Play(&b, 0, true, false, [&] { ++replays; }); });
    Step(25, FRAME);
    EXPECT_EQ(replays, 1);
}

TEST_F(AudioChannelTest, VolumeInTimeFadesInGameTimeAndLeavesTheBaseVolumeForTheNextPlay) {
    const auto clip = Ref(WriteClip("Long", 22050 * 10));
    Sfx().Play(&clip, 0, true, true);
    // A time of zero sets the target at once, without a step.
    m_audio.SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0.0f, 0.0f);
    EXPECT_EQ(Sfx().GetAudioSource()->GetVolume(), 0.0f);

    Sfx().Play(&clip, 0, true, true);
    EXPECT_EQ(Sfx().GetAudioSource()->GetVolume(), 1.0f);
    m_audio.SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0.0f, 1.0f);
    Step(4, FRAME);
    // After 0.4 s of a 1 s fade from 1 to 0 the volume is about 0.6. The tolerance reaches from
    // 0.39 to 0.61, so being a frame or two further along passes too.
    EXPECT_NEAR(Sfx().GetAudioSource()->GetVolume(), 0.5f, 0.11f);
    engine::Time::SetTimeScale(0.0f);
    const float held = Sfx().GetAudioSource()->GetVolume();
    Step(10, FRAME);
    EXPECT_EQ(Sfx().GetAudioSource()->GetVolume(), held);
    engine::Time::SetTimeScale(1.0f);
    Step(6, FRAME);
    EXPECT_EQ(Sfx().GetAudioSource()->GetVolume(), 0.0f);

    // The fade moved the source's volume only; the channel's own volume is what the next play
    // starts from.
    EXPECT_EQ(Sfx().GetVolume(), 1.0f);
    Sfx().Play(&clip, 0, true, true);
    EXPECT_EQ(Sfx().GetAudioSource()->GetVolume(), 1.0f);
}

TEST_F(AudioChannelTest, PauseAndUnpauseWithATimeFadeOutAndPauseThenResumeAndFadeBack) {
    const auto clip = Ref(WriteClip("Long", 22050 * 10));
    Sfx().SetVolume(0.8f);
    Sfx().Play(&clip, 0, true, true);
    engine::AudioSource& source = *Sfx().GetAudioSource();

    // The channel counts as paused at once, but its source plays on until the fade reaches 0:
    // still running after 0.3 s, held after 0.7 s.
    m_audio.PauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    EXPECT_TRUE(Sfx().GetChannelPaused());
    Step(3, FRAME);
    EXPECT_GT(source.GetVolume(), 0.0f);
    EXPECT_FALSE(source.IsPaused());
    Step(4, FRAME);
    EXPECT_EQ(source.GetVolume(), 0.0f);
    EXPECT_TRUE(source.IsPaused());

    m_audio.UnpauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    EXPECT_FALSE(Sfx().GetChannelPaused());
    EXPECT_FALSE(source.IsPaused());
    Step(7, FRAME);
    EXPECT_EQ(source.GetVolume(), 0.8f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioChannelTest, AnImmediatePauseOrResumeEndsTheRunningFade) {
    const auto clip = Ref(WriteClip("Long", 22050 * 10));
    Sfx().Play(&clip, 0, true, true);
    engine::AudioSource& source = *Sfx().GetAudioSource();

    // The fade is cut at 0.2 s of 0.5 s. Had it survived the resume, the ten steps would have
    // taken the volume to 0 and paused the source.
    Sfx().Pause(0.5f);
    Step(2, FRAME);
    Sfx().Unpause(0.0f);
    const float reached = source.GetVolume();
    Step(10, FRAME);
    EXPECT_FALSE(source.IsPaused());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetVolume(), reached);

    // Held at once at full volume: a resume with a time still resumes it.
    Sfx().SetVolume(reached);
    Sfx().Pause(0.0f);
    EXPECT_TRUE(source.IsPaused());
    Sfx().Unpause(0.5f);
    EXPECT_FALSE(source.IsPaused());
    Step(10, FRAME);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
