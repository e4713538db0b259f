/*
 * Checks the manager's channels, its music and sound effects switches, volumes, handling of bad
 * input and muting for adverts. Most tests call Boot for a manager set up with the real mixer,
 * then look at three kinds of result: the mixer's current snapshot, the recorded analytics events
 * and the voices in the audio backend. The switches tie these together, since one change selects a
 * snapshot, saves both keys and reports one event. Saved values have to be written before Boot,
 * because the manager reads them while it starts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/audio/ChannelOutOfRangeError.h"
#include "core/brenlo/Brenlo.h"
#include "core/save/BucketAudio.h"
#include "platform/engine/World.h"
#include "tests/core/audio/AudioTestWorld.h"

namespace {

using BNAudio::AudioManager;
using BNCore::BucketAudio;

using AudioManagerTest = AudioTestWorld;

TEST_F(AudioManagerTest, AFreshInstallBuildsOneNamedPersistentChannelPerGroupWithEverythingAudible) {
    AudioManager& audio = Boot();
    ASSERT_EQ(audio.GetChannelCount(), 3);
    const char* names[] = {"Master Channel (0)", "Music Channel (1)", "SFX Channel (2)"};
    for (int i = 0; i < 3; ++i) {
        BNAudio::AudioChannel* channel = audio.GetChannel(i);
        EXPECT_EQ(channel->GetGameObject()->GetName(), names[i]);
        // The source must feed the same group the channel reports, and the group's index must
        // equal the channel's, so a channel number also identifies its mixer group.
        EXPECT_EQ(channel->GetAudioSource()->GetOutputAudioMixerGroup(), channel->GetAudioMixerGroup());
        EXPECT_EQ(channel->GetAudioMixerGroup().GetIndex(), i);
    }
    EXPECT_TRUE(audio.GetMusicEnabled());
    EXPECT_TRUE(audio.GetSFXEnabled());
    EXPECT_EQ(Snapshot(), "All");
    EXPECT_EQ(audio.GetAudioSoundList(), m_sounds.get());
}

TEST_F(AudioManagerTest, EachSwitchChangeSelectsTheSnapshotSavesBothKeysAndReportsTheToggle) {
    AudioManager& audio = Boot();
    // The rows run in order from both switches on, each changing one switch: music off, effects
    // off, music on, effects on. That passes through all four snapshots, so reordering the rows
    // changes the expected names.
    const struct {
        bool music;  // which switch is written
        bool value;
        const char* snapshot;
        const char* event;
    } steps[] = {
        {true, false, "SFXOnly", "player_interaction Audio Music TOGGLED 0"},
        {false, false, "None", "player_interaction Audio SFX TOGGLED 0"},
        {true, true, "MusicOnly", "player_interaction Audio Music TOGGLED 1"},
        {false, true, "All", "player_interaction Audio SFX TOGGLED 1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.snapshot);
        // Cleared for each row, so the comparison with a list of one also proves that no second
        // event was sent.
        m_events.clear();
        if (step.music)
            audio.SetMusicEnabled(step.value);
        else
            audio.SetSFXEnabled(step.value);
        EXPECT_EQ(Snapshot(), step.snapshot);
        EXPECT_EQ(m_events, std::vector<std::string>{step.event});
        // The default passed is the opposite of the expected value, so a key that was not saved
        // fails the check. With music off the default is true, and only a stored false gives the
        // right answer.
        EXPECT_EQ(Brenlo::GetBool(BucketAudio::MUSIC_ENABLED, !audio.GetMusicEnabled()),
                  audio.GetMusicEnabled());
        EXPECT_EQ(Brenlo::GetBool(BucketAudio::SFX_ENABLED, !audio.GetSFXEnabled()), audio.GetSFXEnabled());
    }

    audio.SetMusicEnabled(false);
    Brenlo::Save();
    // Reads the store through a second save manager, so values held only in the first one's memory
    // would not be found. The defaults are again the opposite of what is expected.
    const auto restarted = Restart();
    EXPECT_FALSE(restarted->GetBool(BucketAudio::MUSIC_ENABLED, "", true));
    EXPECT_TRUE(restarted->GetBool(BucketAudio::SFX_ENABLED, "", false));
}

TEST_F(AudioManagerTest, SavedSwitchesAreReadAtStartAndChooseTheSnapshot) {
    Brenlo::SetBool(BucketAudio::MUSIC_ENABLED, false);
    Brenlo::SetBool(BucketAudio::SFX_ENABLED, false);
    AudioManager& audio = Boot();
    EXPECT_FALSE(audio.GetMusicEnabled());
    EXPECT_FALSE(audio.GetSFXEnabled());
    EXPECT_EQ(Snapshot(), "None");
    // Taking over saved values at start is not a toggle, so nothing is reported.
    EXPECT_TRUE(m_events.empty());
    // Through the facade, as the settings popup switches it.
    BNCore::Umbrella::Instance().Audio()->SFXEnabled(true);
    EXPECT_EQ(Snapshot(), "SFXOnly");
}

TEST_F(AudioManagerTest, ABusyChannelKeepsItsSoundUnlessForcedAndABadChannelPlaysOnceOutsideTheMixer) {
    AudioManager& audio = Boot();
    const auto first = Ref(WriteClip("First", 22050));
    const auto second = Ref(WriteClip("Second", 22050));
    int firstDone = 0;
    int secondDone = 0;
    audio.Play(
        &first, AudioManager::CHANNEL_SFX, 0, true, false, [&] { ++firstDone; }, 1.0f);
    // The fourth argument is false here, so the busy channel refuses the play. The refused play's
    // callback is dropped, not queued: secondDone is still 0 after 70 steps of 1/60 s, about 1.17
    // s, which outlasts the one-second clip.
    audio.Play(
        &second, AudioManager::CHANNEL_SFX, 0, false, false, [&] { ++secondDone; }, 1.0f);
    EXPECT_EQ(Source(2).GetClip(), first.audioClip);
    Step(70, 1.0 / 60.0);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);

    audio.Play(
        &first, AudioManager::CHANNEL_SFX, 0, true, false, [&] { ++firstDone; }, 1.0f);
    // Now the play is forced and replaces First, whose callback is cancelled with it. That is why
    // firstDone stays at 1 while secondDone goes up.
    audio.Play(
        &second, AudioManager::CHANNEL_SFX, 0, true, false, [&] { ++secondDone; }, 1.0f);
    EXPECT_EQ(Source(2).GetClip(), second.audioClip);
    Step(70, 1.0 / 60.0);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);

    // One number below and one above the valid range of 0 to 2. The call asks for a loop, a pitch
    // of 2 and a callback, but a one-off takes none of them: it plays once at pitch 1, and
    // firstDone is still 1 at the end of the test.
    for (int channel : {-1, 7}) {
        SCOPED_TRACE(channel);
        const size_t before = OneOffs().size();
        audio.Play(
            &first, channel, 0, true, true, [&] { ++firstDone; }, 2.0f);
        ASSERT_EQ(OneOffs().size(), before + 1);
        const auto voice = World().Service<engine::AudioSystem>().Backend().Describe(OneOffs().back());
        ASSERT_TRUE(voice.has_value());
        EXPECT_EQ(voice->groupTag, -1);
        EXPECT_FALSE(voice->loop);
        EXPECT_EQ(voice->pitch, 1.0f);
    }
    // One-offs bypass the snapshots, so they are skipped while sound effects are off.
    audio.SetSFXEnabled(false);
    // Compared with a count taken now and not with 0, because the one-offs started above may still
    // be listed.
    const size_t before = OneOffs().size();
    audio.Play(&first, -1, 0, true, false, {}, 1.0f);
    EXPECT_EQ(OneOffs().size(), before);
    Step(70, 1.0 / 60.0);
    EXPECT_EQ(firstDone, 1);
}

TEST_F(AudioManagerTest, VolumesMultiplyTheClipsVolumeWithTheBaseForPlaysButNotForOneShots) {
    AudioManager& audio = Boot();
    const auto half = Ref(WriteClip("Half", 22050), 0.5f);
    audio.GetChannel(AudioManager::CHANNEL_SFX)->SetVolume(0.8f);
    audio.Play(&half, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1.0f);
    // 0.5 from the clip reference times the channel's 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(Source(2).GetVolume(), 0.4f);

    audio.PlayOneShot(&half, AudioManager::CHANNEL_MUSIC, 0.5f, 1.5f);
    engine::AudioSystem& system = World().Service<engine::AudioSystem>();
    const auto oneShots = Source(1).GetOneShotVoices();
    ASSERT_EQ(oneShots.size(), 1u);
    // 0.5 from the reference times the 0.5 scale gives 0.25. The pitch goes to the channel's
    // source, not just to the overlay.
    EXPECT_FLOAT_EQ(system.Backend().Describe(oneShots[0])->volume, 0.25f);
    EXPECT_FLOAT_EQ(Source(1).GetPitch(), 1.5f);

    // Brenlo's reference form gives the same scale through the facade; the engine plays an overlay
    // relative to its source's own volume (0.4 from the Play above).
    Brenlo::PlayOneShotSFX(&half, 0.5f);
    const auto sfxShots = Source(2).GetOneShotVoices();
    ASSERT_EQ(sfxShots.size(), 1u);
    EXPECT_FLOAT_EQ(system.Backend().Describe(sfxShots[0])->volume, 0.4f * 0.25f);
}

TEST_F(AudioManagerTest, MissingThingsPlayNothingAndBadChannelsFailOnlyWhereAChannelIsRequired) {
    AudioManager& audio = Boot();
    // A reference without a clip counts as nothing to play, just like a null pointer, a null clip
    // or an empty list, on a valid channel as well as on -1.
    BNAudio::AudioClipReference empty;
    audio.Play(nullptr, 2, 0, true, false, {}, 1.0f);
    audio.Play(&empty, 2, 0, true, false, {}, 1.0f);
    audio.Play(&empty, -1, 0, true, false, {}, 1.0f);
    audio.PlayOneShot(&empty, 2, 1.0f, 1.0f);
    audio.PlayOneShot(std::shared_ptr<engine::AudioClip>(), -1, 1.0f, 1.0f);
    Brenlo::PlayRandomOneShotSFX({});
    EXPECT_FALSE(Source(2).IsPlaying());
    EXPECT_TRUE(Source(2).GetOneShotVoices().empty());
    EXPECT_TRUE(OneOffs().empty());

    // The nearest numbers outside the range, with 3 being the channel count itself. Stop accepts
    // them quietly, while calls that need a channel to work on throw.
    for (int channel : {-1, 3}) {
        SCOPED_TRACE(channel);
        EXPECT_NO_THROW(audio.Stop(channel));
        EXPECT_THROW(audio.GetChannel(channel), BNAudio::ChannelOutOfRangeError);
        EXPECT_THROW(audio.GetAudioSourceForChannel(channel), BNAudio::ChannelOutOfRangeError);
        EXPECT_THROW(audio.SetLooping(channel, true), BNAudio::ChannelOutOfRangeError);
        EXPECT_THROW(audio.SetChannelVolumeInTime(channel, 0.0f, 1.0f), BNAudio::ChannelOutOfRangeError);
        EXPECT_THROW(audio.PauseChannel(channel, 0.0f), BNAudio::ChannelOutOfRangeError);
        EXPECT_THROW(audio.UnpauseChannel(channel, 0.0f), BNAudio::ChannelOutOfRangeError);
    }
}

TEST_F(AudioManagerTest, WithoutAnAudioHookThereAreNoChannelsAndEveryPlayIsAOneOff) {
    // A local manager is used in place of Boot, so the fixture's mixer and manager stay null and
    // its Snapshot and Source helpers cannot be used here. The switches still save and report
    // without a mixer to drive.
    AudioManager audio;
    audio.Initialise(nullptr);
    EXPECT_EQ(audio.GetChannelCount(), 0);
    EXPECT_TRUE(audio.GetSFXEnabled());
    EXPECT_EQ(audio.GetAudioSoundList(), nullptr);
    const auto clip = Ref(WriteClip("Blip", 2205));
    audio.Play(&clip, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1.0f);
    EXPECT_EQ(OneOffs().size(), 1u);
    audio.SetMusicEnabled(false);
    EXPECT_EQ(m_events, std::vector<std::string>{"player_interaction Audio Music TOGGLED 0"});
    EXPECT_FALSE(Brenlo::GetBool(BucketAudio::MUSIC_ENABLED, true));
}

TEST_F(AudioManagerTest, AdvertsMuteEverythingAndRestoreTheSwitchesSnapshot) {
    AudioManager& audio = Boot();
    // With music off, the snapshot to return to is SFXOnly. A manager that simply went back to All
    // after an advert would fail, both when the advert was shown and when it failed to show.
    audio.SetMusicEnabled(false);
    audio.HandleAdStartedShow("interstitial");
    EXPECT_EQ(Snapshot(), "None");
    audio.HandleAdShown();
    EXPECT_EQ(Snapshot(), "SFXOnly");
    audio.MuteForAds();
    audio.HandleAdFailedShow();
    EXPECT_EQ(Snapshot(), "SFXOnly");
}

}  // namespace
