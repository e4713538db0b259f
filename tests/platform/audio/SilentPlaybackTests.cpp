/*
 * Checks playback timing on the silent backend, where Step is what moves the clock, so positions
 * and end times come out the same on each run. The fixture gives each test one source with a clip
 * already set. Tests then start, pause, loop or stop it and compare the source's own answers with
 * the voices the backend holds. Because the clip lengths are whole numbers of frames, a test can
 * check the last playing frame and the one after it.
 */
#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using engine::AudioSource;
using engine::VoiceInfo;

namespace {

// Half takes five of these frames at pitch 1, and Short takes two.
constexpr double FRAME = 0.1;

// A source and two clips: Half lasts 0.5 s, Short 0.2 s. The world plays silently.
class SilentPlaybackTests : public AudioTest {
protected:
    SilentPlaybackTests() {
        m_half = WriteClip("Audio/Half", {22050, 1, 16, 11025, 1, false});
        m_short = WriteClip("Audio/Short", {22050, 1, 16, 4410, 1, false});
        m_source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        m_source->SetClip(m_half);
    }
    // Returns a copy taken at the moment of the call, so ask again after each Step or change.
    VoiceInfo Voice(engine::VoiceId id) { return Audio().Backend().Describe(id).value(); }

    std::shared_ptr<engine::AudioClip> m_half, m_short;
    // Belongs to its game object, so it is valid only as long as that object lives.
    AudioSource* m_source = nullptr;
};

TEST_F(SilentPlaybackTests, PlaysForTheClipLengthOverPitchThenStops) {
    EXPECT_EQ(Audio().GetBackendKind(), engine::AudioSystem::BackendKind::Silent);
    const struct {
        float pitch;
        // The number of frames after which the clip is still sounding; one more ends it. At pitch
        // 2 the clip lasts 0.25 s, so it plays after two frames and is over by the third. At pitch
        // 0.5 it lasts 1 s, which gives nine.
        int framesPlaying;
    } cases[] = {{1.0f, 4}, {2.0f, 2}, {0.5f, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        m_source->SetPitch(c.pitch);
        m_source->Play();
        EXPECT_TRUE(m_source->IsPlaying());
        Step(c.framesPlaying, FRAME);
        EXPECT_TRUE(m_source->IsPlaying());
        // The time is a position in the clip, not time elapsed: two frames at pitch 2 stand at 0.4
        // s. It returns to 0 once the clip ends.
        EXPECT_NEAR(m_source->GetTime(), c.framesPlaying * FRAME * c.pitch, 1e-5);
        Step(1, FRAME);
        EXPECT_FALSE(m_source->IsPlaying());
        EXPECT_EQ(m_source->GetTime(), 0.0f);
    }
    // The clock is the unscaled one: a paused game still finishes its sounds.
    m_source->SetPitch(1.0f);
    engine::Time::SetTimeScale(0.0f);
    m_source->Play();
    Step(5, FRAME);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(SilentPlaybackTests, PlayRestartsAndALoopKeepsPlayingUntilLoopIsCleared) {
    m_source->Play();
    Step(3, FRAME);
    m_source->Play();  // from the beginning again
    EXPECT_EQ(m_source->GetTime(), 0.0f);
    m_source->SetLoop(true);
    Step(12, FRAME);
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_NEAR(m_source->GetTime(), 0.2, 1e-5);  // 1.2 s into a 0.5 s loop
    // Cleared mid-pass: the current pass plays out.
    m_source->SetLoop(false);
    // From 0.2 s, two frames reach 0.4 s, and the third reaches the clip's end at 0.5 s.
    Step(2, FRAME);
    EXPECT_TRUE(m_source->IsPlaying());
    Step(1, FRAME);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(SilentPlaybackTests, DelayedStartCountsAsPlayingAndBeginsAfterTheDelay) {
    // The sample count is taken at 44100 per second and not at the clip's 22050, which would make
    // the delay 0.4 s. Both ways of starting must therefore behave alike.
    const std::function<void()> starts[] = {[&] { m_source->Play(uint64_t{8820}); },  // 0.2 s at 44.1 kHz
                                            [&] { m_source->PlayDelayed(0.2f); }};
    for (const auto& start : starts) {
        start();
        EXPECT_TRUE(m_source->IsPlaying());
        EXPECT_TRUE(Voice(m_source->GetVoice()).pending);
        // These two frames use up the delay exactly, so the voice is no longer pending but still
        // stands at the clip's beginning.
        Step(2, FRAME);
        EXPECT_FALSE(Voice(m_source->GetVoice()).pending);
        EXPECT_NEAR(m_source->GetTime(), 0.0f, 1e-6);
        Step(4, FRAME);
        EXPECT_TRUE(m_source->IsPlaying());
        Step(1, FRAME);
        EXPECT_FALSE(m_source->IsPlaying());
    }
}

TEST_F(SilentPlaybackTests, PauseHoldsTheClockAndTheDelay) {
    m_source->Play();
    Step(2, FRAME);
    m_source->Pause();
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_TRUE(m_source->IsPaused());
    // One second of pause is longer than the clip itself, so a clock that kept running would show.
    Step(10, FRAME);
    EXPECT_NEAR(m_source->GetTime(), 0.2, 1e-5);
    m_source->UnPause();
    EXPECT_TRUE(m_source->IsPlaying());
    Step(2, FRAME);
    EXPECT_TRUE(m_source->IsPlaying());
    Step(1, FRAME);
    EXPECT_FALSE(m_source->IsPlaying());

    // A pause inside the delay keeps the rest of the delay.
    m_source->PlayDelayed(0.2f);
    // Uses 0.1 s of the 0.2 s delay. The single frame after UnPause has to finish the rest, and
    // the clip then plays its full five frames.
    Step(1, FRAME);
    m_source->Pause();
    Step(10, FRAME);
    m_source->UnPause();
    Step(1, FRAME);
    EXPECT_FALSE(Voice(m_source->GetVoice()).pending);
    Step(4, FRAME);
    EXPECT_TRUE(m_source->IsPlaying());
    Step(1, FRAME);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(SilentPlaybackTests, OneShotsOverlayTheClipAndEndOnTheirOwn) {
    m_source->SetLoop(true);
    m_source->SetVolume(0.8f);
    m_source->Play();
    m_source->PlayOneShot(m_short, 0.5f);
    m_source->PlayOneShot(m_short);
    ASSERT_EQ(m_source->GetOneShotVoices().size(), 2u);
    // The scale given to PlayOneShot multiplies the source's volume: 0.8 * 0.5 = 0.4. Without a
    // scale the one-shot plays at the source's 0.8.
    EXPECT_FLOAT_EQ(Voice(m_source->GetOneShotVoices()[0]).volume, 0.4f);
    EXPECT_FLOAT_EQ(Voice(m_source->GetOneShotVoices()[1]).volume, 0.8f);
    EXPECT_EQ(Voice(m_source->GetOneShotVoices()[0]).clip, m_short);
    // The source's volume carries over to its one-shots.
    m_source->SetVolume(0.5f);
    // The new volume reaches the running voice without a Step: 0.5 * 0.5 = 0.25, with the
    // one-shot's own scale kept.
    EXPECT_FLOAT_EQ(Voice(m_source->GetOneShotVoices()[0]).volume, 0.25f);
    Step(1, FRAME);
    EXPECT_EQ(m_source->GetOneShotVoices().size(), 2u);
    Step(1, FRAME);
    EXPECT_TRUE(m_source->GetOneShotVoices().empty());
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_EQ(Voice(m_source->GetVoice()).clip, m_half);

    // Pause and Stop take the one-shots with the clip; a one-shot alone is not "playing".
    m_source->PlayOneShot(m_short);
    m_source->Pause();
    EXPECT_TRUE(Voice(m_source->GetOneShotVoices()[0]).paused);
    m_source->Stop();
    EXPECT_TRUE(m_source->GetOneShotVoices().empty());
    // Stop must release the voices in the backend too, not just clear the source's list.
    EXPECT_TRUE(Audio().Backend().Voices().empty());
    m_source->PlayOneShot(m_short);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(m_source->GetOneShotVoices().size(), 1u);
}

TEST_F(SilentPlaybackTests, EnablePlaysOnAwakeAndDisableOrDestroyStops) {
    m_source->SetLoop(true);
    // The source was added before it had a clip, so it is disabled and enabled again to start with
    // m_half in place.
    m_source->SetEnabled(false);
    m_source->SetEnabled(true);  // playOnAwake is on by default
    EXPECT_TRUE(m_source->IsPlaying());
    m_source->PlayOneShot(m_short);
    // Deactivating the object ends the looping clip and the one-shot together, and activating it
    // again starts the clip afresh.
    m_source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_TRUE(Audio().Backend().Voices().empty());

    m_source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(m_source->IsPlaying());
    // Destroys m_source along with its object, so from here on only the backend is asked.
    engine::Object::DestroyImmediate(m_source->GetGameObject());
    EXPECT_TRUE(Audio().Backend().Voices().empty());
}

}  // namespace
