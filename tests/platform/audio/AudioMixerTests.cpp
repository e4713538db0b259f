/*
 * Checks how a mixer's group volumes, its snapshots and a source's own volume combine into the
 * volume of a playing voice. Mixers are written as JSON and loaded through Resources, then groups
 * are assigned to sources and snapshots are switched. Effective volumes can be read straight from
 * the mixer or source, while the voices in the backend are compared after a Step, which carries
 * mixer changes over to them. Malformed JSON and sounds played outside the mixer are covered too.
 */
#include <fstream>
#include <sstream>

#include "AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using engine::AudioMixer;
using engine::AudioSource;
using engine::LogLevel;
using engine::Resources;

namespace {

// Flattens groups to their names in the same order, so a whole list can be compared with one ==.
std::vector<std::string> Names(const std::vector<engine::AudioMixerGroup>& groups) {
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(group.GetName());
    return names;
}

class AudioMixerTests : public AudioTest {
protected:
    std::shared_ptr<AudioMixer> WriteMixer(const std::string& json) {
        WriteAsset("Resources/Audio/Mix.mixer.json", json);
        return Resources::Load<AudioMixer>("Audio/Mix");
    }
    // Master 0.8, Music 0.5, SFX 1; "Quiet" halves the master and quarters the effects.
    std::shared_ptr<AudioMixer> WriteQuietMixer() {
        // Group indexes follow this order: Master 0, Music 1, SFX 2. A volume left out counts as
        // 1, both for a group and inside a snapshot, so "All" changes nothing and "Quiet" leaves
        // Music alone.
        return WriteMixer(R"({
            "groups": [{"name": "Master", "volume": 0.8}, {"name": "Music", "volume": 0.5}, {"name": "SFX"}],
            "snapshots": [{"name": "All"}, {"name": "Quiet", "volumes": {"Master": 0.5, "SFX": 0.25}}]})");
    }
    // Asks the backend what it holds for the voice, so a source that computes the right volume but
    // does not pass it on still fails.
    float VoiceVolume(engine::VoiceId voice) { return Audio().Backend().Describe(voice).value().volume; }
};

TEST_F(AudioMixerTests, TheShippedMixerListsItsGroupsMasterFirst) {
    std::ifstream in(std::string(RH_REPO_ASSETS) + "/Resources/Audio/MainMixer.mixer.json");
    std::ostringstream text;
    text << in.rdbuf();
    const auto mixer = WriteMixer(text.str());
    ASSERT_NE(mixer, nullptr);
    const std::vector<std::string> order = {"Master", "Music", "SFX"};
    EXPECT_EQ(Names(mixer->GetGroups()), order);
    EXPECT_EQ(Names(mixer->FindMatchingGroups("")), order);
    EXPECT_EQ(Names(mixer->FindMatchingGroups("Music")), std::vector<std::string>{"Music"});
    EXPECT_EQ(mixer->GetGroupPath(2), "Master/SFX");
    EXPECT_EQ(mixer->GetGroups()[1].GetIndex(), 1);
    EXPECT_FALSE(mixer->FindGroup("Voices"));
    ASSERT_EQ(mixer->GetSnapshotCount(), 4);
    EXPECT_EQ(mixer->GetCurrentSnapshot().GetName(), "All");
    EXPECT_EQ(mixer->FindSnapshot("SFXOnly").GetIndex(), 3);

    // The four switches of music and effects.
    const struct {
        const char* snapshot;
        float music, sfx;
    } cases[] = {{"None", 0, 0}, {"MusicOnly", 1, 0}, {"SFXOnly", 0, 1}, {"All", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snapshot);
        // A transition of zero seconds takes effect at once, so the group volumes are read without
        // a Step in between.
        mixer->FindSnapshot(c.snapshot).TransitionTo(0.0f);
        EXPECT_EQ(mixer->FindGroup("Music").GetEffectiveVolume(), c.music);
        EXPECT_EQ(mixer->FindGroup("SFX").GetEffectiveVolume(), c.sfx);
    }
}

TEST_F(AudioMixerTests, GroupAndSnapshotVolumesMultiplyIntoTheSourcesVolume) {
    const auto mixer = WriteQuietMixer();
    ASSERT_NE(mixer, nullptr);
    const auto clip = WriteClip("Audio/Hum", {22050, 1, 16, 22050, 1, false});
    auto* effects = engine::GameObject::Create("Effects")->AddComponent<AudioSource>();
    auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    effects->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    music->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    for (AudioSource* source : {effects, music}) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetVolume(0.5f);
        source->Play();
    }
    effects->PlayOneShot(clip, 0.5f);
    // Groups hang below Master, so its volume multiplies in: effects get 0.5 * 0.8 = 0.4, and
    // music 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(VoiceVolume(effects->GetVoice()), 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(VoiceVolume(music->GetVoice()), 0.5f * 0.8f * 0.5f);

    // A snapshot change is heard from the next frame, one-shots included.
    mixer->FindSnapshot("Quiet").TransitionTo(0.0f);
    Step();
    // The factors are source 0.5, Master 0.8, Quiet's Master 0.5 and Quiet's SFX 0.25, together
    // 0.05. The one-shot below carries its own scale of 0.5 as well and ends at 0.025.
    EXPECT_FLOAT_EQ(effects->GetEffectiveVolume(), 0.5f * 0.8f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(VoiceVolume(effects->GetVoice()), 0.5f * 0.8f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(VoiceVolume(effects->GetOneShotVoices().at(0)), 0.5f * 0.5f * 0.8f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(VoiceVolume(music->GetVoice()), 0.5f * 0.8f * 0.5f * 0.5f);

    // Index 0 is Master, so zero here silences both sources. The product is exactly zero, which is
    // why plain equality is enough.
    mixer->SetGroupVolume(0, 0.0f);
    Step();
    EXPECT_EQ(VoiceVolume(effects->GetVoice()), 0.0f);
    EXPECT_EQ(VoiceVolume(music->GetVoice()), 0.0f);
}

TEST_F(AudioMixerTests, ATimedTransitionBlendsLinearlyOnUnscaledTime) {
    const auto mixer = WriteQuietMixer();
    ASSERT_NE(mixer, nullptr);
    // With scaled time standing still, the blend can move only if it counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    mixer->FindSnapshot("Quiet").TransitionTo(1.0f);
    EXPECT_TRUE(mixer->IsTransitioning());
    Step(5, 0.1);
    // Half of the one second has passed. SFX goes from 1 to 0.25 and stands at 0.625, Master goes
    // from 1 to 0.5 and stands at 0.75, and Music has the same value in both snapshots.
    EXPECT_NEAR(mixer->GetSnapshotVolume(2), 0.625f, 1e-5);
    EXPECT_NEAR(mixer->GetSnapshotVolume(0), 0.75f, 1e-5);
    EXPECT_EQ(mixer->GetSnapshotVolume(1), 1.0f);
    // Turning back half way starts from where the blend has got to.
    mixer->FindSnapshot("All").TransitionTo(0.5f);
    Step(1, 0.25);
    // Half way from 0.625 to 1 is 0.8125. A blend that restarted from Quiet's 0.25 would give
    // 0.625 here.
    EXPECT_NEAR(mixer->GetSnapshotVolume(2), 0.8125f, 1e-5);
    // A quarter of a second is left and half a second is stepped, so the blend must stop at its
    // target and not run past it.
    Step(2, 0.25);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_EQ(mixer->GetSnapshotVolume(2), 1.0f);
}

TEST_F(AudioMixerTests, AMalformedMixerFailsToLoadSayingWhy) {
    // Each "says" is a fragment of the expected error. Unknown keys count as errors too, so a
    // misspelt key cannot quietly drop a setting.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"snapshots": []})", "master group"},
        {R"({"groups": []})", "master group"},
        {R"({"groups": [{"name": "Master"}, {"name": "Master"}]})", "a second group named Master"},
        {R"({"groups": [{"name": "Master", "volume": 1.5}]})", "0..1"},
        {R"({"groups": [{"volume": 1}]})", "non-empty \"name\""},
        {R"({"groups": [{"name": "Master"}], "snapshots": [{"name": "A", "volumes": {"Music": 0}}]})",
         "no group named Music"},
        {R"({"groups": [{"name": "Master"}], "startSnapshot": "Loud"})", "no snapshot named Loud"},
        {R"({"groups": [{"name": "Master"}], "gruops": []})", "unknown key \"gruops\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        ClearLog();
        WriteAsset("Resources/Audio/Bad.mixer.json", c.json);
        EXPECT_EQ(Resources::Load<AudioMixer>("Audio/Bad"), nullptr);
        EXPECT_TRUE(LogContains(LogLevel::Error, "Bad.mixer.json"));
        EXPECT_TRUE(LogContains(LogLevel::Error, c.says));
    }
}

TEST_F(AudioMixerTests, AOneOffSoundPlaysOutsideTheMixer) {
    const auto mixer = WriteQuietMixer();
    ASSERT_NE(mixer, nullptr);
    mixer->SetGroupVolume(0, 0.0f);  // the whole mixer silent
    // 4410 frames at 22050 Hz last 0.2 s, which is two of the 0.1 s steps below.
    const auto clip = WriteClip("Audio/Blip", {22050, 1, 16, 4410, 1, false});
    AudioSource::PlayClipAtPoint(clip, engine::Vector3(5, 0, 0));
    // A null clip starts no voice, which the count of one below confirms.
    AudioSource::PlayClipAtPoint(nullptr, engine::Vector3());
    const auto voices = Audio().OneOffVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(VoiceVolume(voices[0]), 1.0f);
    // Group indexes start at 0, so -1 ties the voice to no group, and the silenced Master does not
    // reach it even after a frame has passed.
    EXPECT_EQ(Audio().Backend().Describe(voices[0])->groupTag, -1);
    Step(1, 0.1);
    EXPECT_EQ(VoiceVolume(voices[0]), 1.0f);
    Step(1, 0.1);
    EXPECT_TRUE(Audio().OneOffVoices().empty());
}

}  // namespace
