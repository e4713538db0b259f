/*
 * Drives the UI with simulated presses and checks which sounds reach AudioManager's sound-effects
 * channel. The fixture boots the audio, registers the UI types, fills the sound list with two
 * clips and adds an AudioAutoButton for the presses to trigger. Clicks are counted as one-shot
 * voices, while the popup test reads the channel's own clip and volume, and the last test calls
 * PlayOneShotAudio directly.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioAutoButton.h"
#include "core/audio/PlayOneShotAudio.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/PopUpBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/UiTypes.h"
#include "tests/core/audio/AudioTestWorld.h"
#include "tests/core/audio/UiPress.h"

namespace {

using BNAudio::AudioManager;

class AudioAutoButtonTest : public AudioTestWorld {
protected:
    AudioAutoButtonTest() : m_audio(Boot()) {
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        m_sounds->AutoButton = Ref(WriteClip("Click", 1102));
        m_sounds->ButtonNegative = Ref(WriteClip("No", 2205), 0.5f);
        // The component sits on an object of its own and not on a button, so it reacts to presses
        // on other controls.
        engine::GameObject::Create("Clicks")->AddComponent<BNAudio::AudioAutoButton>();
        Step();
    }

    // Clicks on the sound-effects channel after one press and release on the centre.
    size_t ClicksAfterAPress() {
        // Counting before and after the press makes the result independent of voices already
        // sounding. The steps after the release let the click end; one that ended between the two
        // counts of a later call would spoil the unsigned difference.
        const size_t before = Clicks();
        UiPress::Press(World());
        Step();
        const size_t after = Clicks();
        UiPress::Release(World());
        Step(10);  // the click ends
        return after - before;
    }
    size_t Clicks() { return Source(AudioManager::CHANNEL_SFX).GetOneShotVoices().size(); }

    // Members are initialised in this order, so Boot has finished before m_ui is constructed.
    AudioManager& m_audio;
    UiPress m_ui;
};

TEST_F(AudioAutoButtonTest, APressedSelectableClicksUnlessTaggedOrSoundEffectsAreOff) {
    engine::GameObject* button = m_ui.Control("Button", true);
    EXPECT_EQ(ClicksAfterAPress(), 1u);

    button->SetTag(BNAudio::AudioAutoButton::DONT_TRIGGER_AUTO_SOUND_TAG);
    EXPECT_EQ(ClicksAfterAPress(), 0u);

    // Each condition is undone before the next is tried, so every zero has a single cause: first
    // the tag, then the switch, then the missing selectable.
    button->SetTag("");
    m_audio.SetSFXEnabled(false);
    EXPECT_EQ(ClicksAfterAPress(), 0u);
    m_audio.SetSFXEnabled(true);

    // The button has to go, so that the press lands on the picture, which is not selectable.
    engine::Object::DestroyImmediate(button);
    m_ui.Control("Picture", false);
    EXPECT_EQ(ClicksAfterAPress(), 0u);
}

TEST_F(AudioAutoButtonTest, AClosingPopupPlaysButtonNegativeOnceOnTheEffectsChannel) {
    WriteAsset("Resources/Prefabs/Popups/Plain.prefab.json",
               R"({"id": 1, "name": "Plain", "components": [{"type": "PopUpBase"}]})");
    auto* popup = BNCore::PopUpBase::ShowPopup<BNCore::PopUpBase>("Prefabs/Popups/Plain");
    ASSERT_NE(popup, nullptr);
    // Nothing on the channel yet; the list's negative sound is 0.5 loud.
    EXPECT_FALSE(Source(AudioManager::CHANNEL_SFX).IsPlaying());
    popup->Close();
    popup->Close();
    // The sound is the clip of the channel's source, not a one-shot voice, so its volume of 0.5
    // shows on the source itself.
    EXPECT_EQ(Source(AudioManager::CHANNEL_SFX).GetClip(), m_sounds->ButtonNegative.audioClip);
    EXPECT_TRUE(Source(AudioManager::CHANNEL_SFX).IsPlaying());
    EXPECT_FLOAT_EQ(Source(AudioManager::CHANNEL_SFX).GetVolume(), 0.5f);
}

TEST_F(AudioAutoButtonTest, PlayOneShotAudioPlaysItsSoundOrOneOfItsListOnTheEffectsChannel) {
    WriteClip("Pick", 1102);
    WriteAsset("Resources/Prefabs/Jingle.prefab.json", R"({"id": 1, "name": "Jingle", "components": [
        {"type": "PlayOneShotAudio", "fields": {"m_audio": {"audioClip": {"asset": "Audio/Pick"}, "volume": 0.5},
            "m_audioArray": [{"audioClip": {"asset": "Audio/Pick"}, "volume": 0.2}]}}]})");
    engine::GameObject* jingleTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/Jingle");
    ASSERT_NE(jingleTemplate, nullptr);
    auto* jingle = World().Instantiate(jingleTemplate, nullptr)->GetComponent<BNAudio::PlayOneShotAudio>();
    engine::AudioSystem& system = World().Service<engine::AudioSystem>();
    jingle->Play();
    jingle->PlayRandom();
    // No frame passes between the two calls and this line, so both voices are still there, in the
    // order they were started.
    const auto voices = Source(AudioManager::CHANNEL_SFX).GetOneShotVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(system.Backend().Describe(voices[0])->volume, 0.5f);
    EXPECT_FLOAT_EQ(system.Backend().Describe(voices[1])->volume, 0.2f);
}

}  // namespace
