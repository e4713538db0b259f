/*
 * Runs a reward row from its opening delays to one final report. The full `Config` starts two
 * independent coroutines, one that picks the double or triple offer and one that reveals the
 * collect button. The three press handlers meet in `Press`, which locks the row, tells the caller,
 * and then runs `CloseStep`. That step updates the saved ignore count, which decides the next
 * row's offer, and calls the success callback. `m_pressed` guards the press and `m_closed` guards
 * the close step, because the close step can also be reached without a press.
 */
#include "game/rewards/VideoEarningsButtons.h"

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/net/Reachability.h"

void VideoEarningsButtons::ButtonConfig::Reflect(engine::TypeInfo<ButtonConfig>& t) {
    t.Field("m_anim", &ButtonConfig::m_anim)
        .Field("m_text", &ButtonConfig::m_text)
        .Field("m_button", &ButtonConfig::m_button)
        .Field("m_visual", &ButtonConfig::m_visual);
}

// Like the other setters here, it skips a reference that the template left unset, so a row may
// omit parts of a button.
void VideoEarningsButtons::ButtonConfig::SetActive(bool active) const {
    if (m_visual) m_visual->SetActive(active);
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    if (m_button) m_button->SetInteractable(interactable);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(const std::string& text) const {
    if (m_text) m_text->SetText(text);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(const std::string& state) const {
    if (m_anim) m_anim->PlayAnimation(state);
}

void VideoEarningsButtons::Reflect(engine::TypeInfo<VideoEarningsButtons>& t) {
    t.Field("m_doubleButton", &VideoEarningsButtons::m_doubleButton)
        .Field("m_tripleButton", &VideoEarningsButtons::m_tripleButton)
        .Field("m_collectButton", &VideoEarningsButtons::m_collectButton)
        .Method("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed)
        .Method("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed)
        .Method("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(int64_t amount, std::shared_ptr<const Settings> settings,
                                  ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess,
                                  bool forceTriple, FailedCallback onAdFailed,
                                  float claimDelayOverrideSeconds) {
    // Returns before anything is stored, so an amount and callbacks from an earlier call stay as
    // they were.
    if (!settings) {
        engine::Log::Error("VideoEarningsButtons.Config: no button settings");
        return;
    }
    m_amount = amount;
    m_settings = std::move(settings);
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);

    // Delays from an earlier `Config` are stopped first, so that only one offer and one collect
    // reveal are pending.
    StopCoroutine(m_offerDelay);
    StopCoroutine(m_collectButtonDelay);
    // Whole seconds: the millisecond settings are divided in integers (1500 ms waits 1 s).
    const auto offerDelay = static_cast<float>(m_settings->doubleTripleButtonDelayTime / 1000);
    // Only a positive override counts; zero or less falls back to the settings. The override is
    // already in seconds and keeps its fraction, so 1.5 waits 1.5 s.
    const float collectDelay = claimDelayOverrideSeconds > 0.0f
                                   ? claimDelayOverrideSeconds
                                   : static_cast<float>(m_settings->collectButtonDelayTime / 1000);
    m_offerDelay = StartCoroutine(OfferRoutine(forceTriple, offerDelay));
    m_collectButtonDelay = StartCoroutine(CollectRoutine(collectDelay));
}

void VideoEarningsButtons::Config(int64_t amount, ClickedCallback onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
}

engine::Routine VideoEarningsButtons::OfferRoutine(bool forceTriple, float delay) {
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    co_await engine::WaitForSecondsRealtime{delay};
    // A press during the delay means no offer appears and the offered count is not raised.
    if (!m_pressed) ChooseOffer(forceTriple);
}

engine::Routine VideoEarningsButtons::CollectRoutine(float delay) {
    m_collectButton.SetActive(false);
    co_await engine::WaitForSecondsRealtime{delay};
    m_collectButton.SetActive(true);
}

// Reads `m_settings` unchecked, which holds because only `OfferRoutine` calls it, and `Config`
// stores the settings before starting that routine. With a target of 3, saved counts 0 to 2 offer
// the double and 3 or more the triple; a target of 0 gives the triple from the start.
void VideoEarningsButtons::ChooseOffer(bool forceTriple) {
    const bool triple = forceTriple || IgnoreCount() >= m_settings->ignoreDoubleTargetShowTriple;
    const ButtonConfig& offered = triple ? m_tripleButton : m_doubleButton;
    const ButtonConfig& hidden = triple ? m_doubleButton : m_tripleButton;
    m_videoRewardTryingToShow = triple ? ButtonTypePressed::TRIPLE : ButtonTypePressed::DOUBLE;
    offered.SetActive(true);
    offered.SetButtonInteractable(true);
    hidden.SetActive(false);
    Brenlo::IncreaseRewardAdOfferedCount();
}

// Must use the same key and earnings type as `SetIgnoreCount`, or the count written would not be
// the one read. It starts at 0.
int32_t VideoEarningsButtons::IgnoreCount() const {
    return Brenlo::GetInt(DOUBLE_BUTTON_IGNORE_COUNT, 0, m_settings ? m_settings->earningsType : "");
}

void VideoEarningsButtons::SetIgnoreCount(int32_t count) const {
    Brenlo::SetInt(DOUBLE_BUTTON_IGNORE_COUNT, count, m_settings ? m_settings->earningsType : "");
}

bool VideoEarningsButtons::HasInternetConnection() {
    return engine::Reachability::IsReachable();
}

void VideoEarningsButtons::OnCollectPressed() {
    Press(ButtonTypePressed::COLLECT);
}

void VideoEarningsButtons::OnDoublePressed() {
    // Checked before the connection, so a tap on a row already used does not open the popup.
    if (m_pressed) return;
    // Returning before `Press` leaves the row unlocked: the player can try again or collect, which
    // needs no connection.
    if (!HasInternetConnection()) {
        Brenlo::ShowPopUpInfo({});
        return;
    }
    Press(ButtonTypePressed::DOUBLE);
}

void VideoEarningsButtons::OnTriplePressed() {
    if (m_pressed) return;
    if (!HasInternetConnection()) {
        Brenlo::ShowPopUpInfo({});
        return;
    }
    Press(ButtonTypePressed::TRIPLE);
}

void VideoEarningsButtons::Press(ButtonTypePressed type) {
    // One press ends the row's work: a second tap while the popup closes must not pay again.
    if (m_pressed) return;
    // Set before the click callback, so a press made from inside that callback also returns early.
    m_pressed = true;
    StopCoroutine(m_offerDelay);
    for (const ButtonConfig* button : {&m_doubleButton, &m_tripleButton, &m_collectButton})
        button->SetButtonInteractable(false);

    // The caller may close its popup here, destroying this row at once; what follows reads only
    // this component's own fields.
    if (m_onButtonClicked) m_onButtonClicked(type);
    if (BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio()) {
        if (BNAudio::AudioSoundList* sounds = audio->AudioSoundList())
            Brenlo::PlayOneShotSFX(&sounds->ButtonPositive, 1.0f, BNCore::AudioAccess::CHANNEL_SFX, 1.0f);
    }
    // Must be set before `CloseStep`, which uses it both for the ignore count and for the report
    // to the caller.
    m_rewardPressed = type;
    CloseStep();
    // Comes after `CloseStep`, which has just added one for a press other than double: a count of
    // 3 becomes 4, then 0. In the other order it would end at 1.
    if (type == ButtonTypePressed::TRIPLE) SetIgnoreCount(0);
}

void VideoEarningsButtons::CloseStep() {
    if (m_closed) return;
    // Set before the success callback, so a callback that leads back here cannot report twice.
    m_closed = true;
    // Collect and triple both pass on the double offer.
    if (m_rewardPressed != ButtonTypePressed::DOUBLE && m_settings) SetIgnoreCount(IgnoreCount() + 1);
    // Depends on the offer shown, not the button pressed. With a target of 3 and a count of 3,
    // collecting beside a triple offer makes the count 4 and this sets it to 0, so the next
    // unforced offer is the double. With the setting off it stays 4 and the triple is offered
    // again.
    if (m_videoRewardTryingToShow == ButtonTypePressed::TRIPLE && m_settings &&
        m_settings->resetDoubleIgnoreCount)
        SetIgnoreCount(0);
    // Last, after the counts are saved. The second argument is the same button as a number.
    if (m_videoSuccess) m_videoSuccess(m_rewardPressed, static_cast<int>(m_rewardPressed));
}

void VideoEarningsButtons::OnVideoSuccess() {
    CloseStep();
}

// Closes for the given button without going through `Press`: no click callback, no sound and no
// locking of the buttons.
void VideoEarningsButtons::OnRewardAdPressed(ButtonTypePressed type) {
    m_rewardPressed = type;
    CloseStep();
}

void VideoEarningsButtons::AdFailed() {
    if (m_onAdFailed) m_onAdFailed();
}
