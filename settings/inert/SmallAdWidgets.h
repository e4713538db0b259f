#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNAds {

// Shows or hides the display's policy note.
class InfoButtonController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<InfoButtonController>& t);
    void OpenPolicy();
    engine::Button* GetPolicyClickButton() const { return m_policyClickButton.Get(); }
    bool IsPolicyEnabled() const { return m_policyIsEnabled; }

private:
    engine::Ref<engine::GameObject> m_policyObject;
    engine::Ref<engine::Button> m_policyClickButton;
    bool m_policyIsEnabled = false;
};

// The display's sound switch: flips, shows the matching icon and reports the new state.
class AdAudioController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<AdAudioController>& t);
    void ToggleAudio();
    bool IsAudioEnabled() const { return m_isAudioEnabled; }

private:
    engine::Ref<engine::GameObject> m_AudioOnGB;
    engine::Ref<engine::GameObject> m_AudioOffGB;
    bool m_isAudioEnabled = false;
};

// The cross-promotion display driver: always ready, and a display finishes at once.
class DisplayDriverManager {
public:
    using Callback = std::function<void()>;
    void InitializeCrossPromo() {}
    bool IsReady() const { return true; }
    void DisplayCrossPromo(const std::string& advertId, Callback failed, Callback skipped, Callback finished,
                           Callback clicked);

private:
    Callback m_failed;
    Callback m_clicked;
    Callback m_skipped;
    Callback m_finished;
};

// Counts a rewarded-advert offer in the session's open "ad_reward_offered" event when it starts
// (unless switched off) and, when asked for, each time it is enabled.
class RewardAdOfferedTrigger : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RewardAdOfferedTrigger>& t);

protected:
    void Start() override;
    void OnEnable() override;

private:
    static void CountOffer();

    bool m_triggerOnStart = true;
    bool m_triggerOnEnable = false;
};

}  // namespace BNAds
