#pragma once
#include <string>

#include "core/ui/PopUpBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {
class UIAnimator;
}

namespace BNUserInterface {

// The settings dialog: switches sound effects and haptics (the haptics row only where the device
// can vibrate), reports the contact button's connection state and opens the privacy policy. Each
// switch is a UIAnimator with the states "On", "Off", "SlideOn" and "SlideOff"; the switches
// themselves are saved and reported by the audio and haptics managers. Every sound plays on the
// effects channel, forced, not looping, at pitch 1.
class PopUpSettings : public BNCore::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";

    static void Reflect(engine::TypeInfo<PopUpSettings>& t);

    // --- bound to the popup's buttons ---
    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    // Closes the popup, then plays the negative button sound.
    void OnClosePressed();
    // Offline: shows the information popup and plays the negative sound; online: the positive one.
    void OnEmailPressed();
    // Opens the settings document's privacy-policy link in the system browser; with no document, an
    // empty link or a link that is not http or https, nothing opens.
    void OnPrivacyPolicyPressed();

    // The URL-escaped text with every "+" written as "%20".
    static std::string MyEscapeURL(const std::string& url);
    void ConfigureFeedback() {}
    void ConfigurePrivacyPolicy() {}
    void CreateEmail() {}

protected:
    void Start() override;

private:
    static void PlayButtonSound(bool positive);
    static void PlaySwitchState(BNCore::UIAnimator* toggle, bool enabled, bool slide);

    engine::Ref<BNCore::UIAnimator> m_soundToggle;
    engine::Ref<engine::GameObject> m_hapticToggleGroup;
    engine::Ref<BNCore::UIAnimator> m_hapticToggle;
    engine::Ref<engine::GameObject> m_feedbackButton;
    engine::Ref<engine::GameObject> m_privacyPolicyButton;
};

}  // namespace BNUserInterface
