/*
 * Turns presses in the settings dialog into changes on the audio and haptics managers and shows
 * the outcome on the switches. Start poses each switch from its manager's current value; a toggle
 * handler then reads that value afresh, writes its opposite, slides the switch and plays a sound.
 * No on/off state is kept here, so the managers hold the single copy. They are looked up through
 * the Umbrella at each use and may be null, which every caller checks.
 */
#include "core/settingspopup/PopUpSettings.h"

#include <optional>

#include "core/audio/AudioSoundList.h"
#include "core/facade/Umbrella.h"
#include "core/settingspopup/PrivacyPolicyLinkSource.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlEscape.h"
#include "platform/net/UrlOpener.h"

namespace BNUserInterface {

namespace {
constexpr int SFX_CHANNEL = BNCore::AudioAccess::CHANNEL_SFX;

BNCore::AudioAccess* Audio() {
    return BNCore::Umbrella::Instance().Audio();
}

BNCore::HapticsAccess* Haptics() {
    return BNCore::Umbrella::Instance().Haptics();
}
}  // namespace

// The strings are the registered names, so a member renamed in C++ has to keep its string for
// popup data that uses it.
void PopUpSettings::Reflect(engine::TypeInfo<PopUpSettings>& t) {
    t.Field("m_soundToggle", &PopUpSettings::m_soundToggle)
        .Field("m_hapticToggleGroup", &PopUpSettings::m_hapticToggleGroup)
        .Field("m_hapticToggle", &PopUpSettings::m_hapticToggle)
        .Field("m_feedbackButton", &PopUpSettings::m_feedbackButton)
        .Field("m_privacyPolicyButton", &PopUpSettings::m_privacyPolicyButton)
        .Method("OnSoundTogglePressed", &PopUpSettings::OnSoundTogglePressed)
        .Method("OnHapticTogglePressed", &PopUpSettings::OnHapticTogglePressed)
        .Method("OnClosePressed", &PopUpSettings::OnClosePressed)
        .Method("OnEmailPressed", &PopUpSettings::OnEmailPressed)
        .Method("OnPrivacyPolicyPressed", &PopUpSettings::OnPrivacyPolicyPressed);
}

void PopUpSettings::Start() {
    BNCore::AudioAccess* audio = Audio();
    // With no audio manager the switch shows "Off". Passing false for slide makes the switch open
    // at rest rather than moving.
    PlaySwitchState(m_soundToggle.Get(), audio && audio->SFXEnabled(), false);
    BNCore::HapticsAccess* haptics = Haptics();
    const bool supported = haptics && haptics->GetSupported();
    // The row is switched before the toggle is tested below, since a toggle inside a hidden row
    // counts as inactive and is then left unposed.
    if (engine::GameObject* row = m_hapticToggleGroup.Get()) row->SetActive(supported);
    BNCore::UIAnimator* hapticToggle = m_hapticToggle.Get();
    if (hapticToggle && hapticToggle->GetGameObject()->IsActiveInHierarchy())
        PlaySwitchState(hapticToggle, haptics && haptics->GetEnabled(), false);
    PlayButtonSound(true);
}

void PopUpSettings::PlaySwitchState(BNCore::UIAnimator* toggle, bool enabled, bool slide) {
    if (!toggle) return;
    // For example, enabled false with slide true gives "SlideOff", and enabled true with slide
    // false gives "On".
    const char* state = slide ? (enabled ? ANIM_SLIDEON : ANIM_SLIDEOFF) : (enabled ? ANIM_ON : ANIM_OFF);
    toggle->PlayAnimation(state);
}

void PopUpSettings::PlayButtonSound(bool positive) {
    BNCore::AudioAccess* audio = Audio();
    BNAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (!sounds) return;
    audio->PlaySFX(positive ? &sounds->ButtonPositive : &sounds->ButtonNegative, 0, true, false, {},
                   SFX_CHANNEL, 1.0f);
}

void PopUpSettings::OnSoundTogglePressed() {
    BNCore::AudioAccess* audio = Audio();
    if (!audio) return;
    // With effects on, enabled becomes false: the manager is switched off, the switch plays
    // "SlideOff" and the negative sound is requested.
    const bool enabled = !audio->SFXEnabled();
    audio->SFXEnabled(enabled);
    PlaySwitchState(m_soundToggle.Get(), enabled, true);
    PlayButtonSound(enabled);
}

void PopUpSettings::OnHapticTogglePressed() {
    BNCore::HapticsAccess* haptics = Haptics();
    if (!haptics) return;
    const bool enabled = !haptics->GetEnabled();
    haptics->SetEnabled(enabled);
    PlaySwitchState(m_hapticToggle.Get(), enabled, true);
    PlayButtonSound(enabled);
}

void PopUpSettings::OnClosePressed() {
    // The sound after this needs nothing from the popup: PlayButtonSound is static and reads no
    // member.
    Close();
    PlayButtonSound(false);
}

void PopUpSettings::OnEmailPressed() {
    // Read once, so the popup and the sound agree even if the connection changes in between.
    const bool reachable = engine::Reachability::IsReachable();
    if (!reachable) {
        if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core())
            core->ShowPopUpInfo({}, std::nullopt);
    }
    PlayButtonSound(reachable);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    const PrivacyPolicyLinkSource* source = GetWorld()->FindService<PrivacyPolicyLinkSource>();
    // A missing service and a reader without a document both end as nullopt, so one test below
    // covers them and the empty link.
    const std::optional<std::string> link = source ? source->Read() : std::nullopt;
    if (!link || link->empty()) return;
    // The link comes from a remote document: the opener takes only http and https and never
    // hands it to a shell.
    engine::UrlOpener::OpenUrl(*link);
}

std::string PopUpSettings::MyEscapeURL(const std::string& url) {
    std::string escaped = engine::UrlEscape(url);
    std::string result;
    // A lower bound only: each replaced plus adds two characters, as "a+b" (3) becomes "a%20b"
    // (5).
    result.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            result += "%20";
        else
            result += c;
    }
    return result;
}

}  // namespace BNUserInterface
