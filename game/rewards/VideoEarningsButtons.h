#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/offline/IVideoEarningsButtons.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace BNCore {
class UIAnimator;
}

// The row of reward buttons under a reward popup: collect the reward as it is (×1) or, after a
// delay, take it doubled (×2) or tripled (×3). One of double and triple is offered at a time: the
// triple offer replaces the double once the player has passed on the double offer the configured
// number of times (counted per earnings type in the save data). Both delays run in real time.
//
// It takes one press: from then on every button is not interactable and further presses do nothing.
// The caller pays the reward and closes its popup.
class VideoEarningsButtons : public engine::Behaviour, public IVideoEarningsButtons {
public:
    using Settings = BNGameSettings::GameSettings::VideoRewardButtonSettings;
    static constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";

    // One button of the row as the template shows it.
    struct ButtonConfig {
        static void Reflect(engine::TypeInfo<ButtonConfig>& t);

        void SetActive(bool active) const;
        void SetButtonInteractable(bool interactable) const;
        // Ignored without a text.
        void SetButtonText(const std::string& text) const;
        void PlayAnimation(const std::string& state) const;

        engine::Ref<BNCore::UIAnimator> m_anim;
        engine::Ref<engine::Text> m_text;
        engine::Ref<engine::Button> m_button;
        engine::Ref<engine::GameObject> m_visual;
    };

    static void Reflect(engine::TypeInfo<VideoEarningsButtons>& t);

    // Starts the buttons; the settings are required (without them nothing starts, with an error).
    void Config(int64_t amount, std::shared_ptr<const Settings> settings, ClickedCallback onButtonClicked,
                SuccessCallback onVideoSuccess, bool forceTriple, FailedCallback onAdFailed,
                float claimDelayOverrideSeconds) override;
    // Stores the amount and the click callback only.
    void Config(int64_t amount, ClickedCallback onButtonClicked);
    void UpdateAmount(int64_t amount) { m_amount = amount; }

    // Bound to the buttons in the template.
    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();
    // Run the close step of the pressed button, once.
    void OnVideoSuccess();
    void OnRewardAdPressed(ButtonTypePressed type);
    void AdFailed();

    static bool HasInternetConnection();
    ButtonTypePressed VideoRewardTryingToShow() const { return m_videoRewardTryingToShow; }
    bool WasPressed() const { return m_pressed; }
    const ButtonConfig& GetDoubleButton() const { return m_doubleButton; }
    const ButtonConfig& GetTripleButton() const { return m_tripleButton; }
    const ButtonConfig& GetCollectButton() const { return m_collectButton; }

private:
    engine::Routine OfferRoutine(bool forceTriple, float delay);
    engine::Routine CollectRoutine(float delay);
    void ChooseOffer(bool forceTriple);
    int32_t IgnoreCount() const;
    void SetIgnoreCount(int32_t count) const;
    void Press(ButtonTypePressed type);
    void CloseStep();

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;

    int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::COLLECT;
    // None (0) until an offer is shown.
    ButtonTypePressed m_videoRewardTryingToShow = static_cast<ButtonTypePressed>(0);
    SuccessCallback m_videoSuccess;
    FailedCallback m_onAdFailed;
    ClickedCallback m_onButtonClicked;
    engine::RoutineHandle m_collectButtonDelay;
    engine::RoutineHandle m_offerDelay;
    std::shared_ptr<const Settings> m_settings;
    bool m_pressed = false;
    bool m_closed = false;
};
