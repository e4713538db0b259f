/*
 * Holds small advert widgets that flip a state, answer a request or count an offer. The two
 * toggles keep a flag and make their objects follow it. The display driver finishes each request
 * at once, and the offer trigger adds to a shared analytics event.
 */
#include "settings/inert/SmallAdWidgets.h"

#include <memory>
#include <utility>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/TypeInfo.h"
#include "settings/analytics/RewardAdOfferedSchema.h"
#include "settings/inert/XPromoEvents.h"

namespace BNAds {

void InfoButtonController::Reflect(engine::TypeInfo<InfoButtonController>& t) {
    t.Field("m_policyObject", &InfoButtonController::m_policyObject)
        .Field("m_policyClickButton", &InfoButtonController::m_policyClickButton)
        .Field("m_policyIsEnabled", &InfoButtonController::m_policyIsEnabled)
        .Method("OpenPolicy", &InfoButtonController::OpenPolicy);
}

void InfoButtonController::OpenPolicy() {
    // The flag is also a reflected field, so the template chooses the starting state; from false,
    // the first press shows the policy and the second hides it.
    m_policyIsEnabled = !m_policyIsEnabled;
    if (m_policyObject) m_policyObject->SetActive(m_policyIsEnabled);
}

void AdAudioController::Reflect(engine::TypeInfo<AdAudioController>& t) {
    t.Field("m_AudioOnGB", &AdAudioController::m_AudioOnGB)
        .Field("m_AudioOffGB", &AdAudioController::m_AudioOffGB)
        .Field("m_isAudioEnabled", &AdAudioController::m_isAudioEnabled)
        .Method("ToggleAudio", &AdAudioController::ToggleAudio);
}

void AdAudioController::ToggleAudio() {
    m_isAudioEnabled = !m_isAudioEnabled;
    // The two objects get opposite states, so one is shown at a time. The event goes out last and
    // carries the new state.
    if (m_AudioOnGB) m_AudioOnGB->SetActive(m_isAudioEnabled);
    if (m_AudioOffGB) m_AudioOffGB->SetActive(!m_isAudioEnabled);
    XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_isAudioEnabled);
}

void DisplayDriverManager::DisplayCrossPromo(const std::string&, Callback failed, Callback skipped,
                                             Callback finished, Callback clicked) {
    m_failed = std::move(failed);
    m_skipped = std::move(skipped);
    m_finished = std::move(finished);
    m_clicked = std::move(clicked);
    // Runs before this method returns, so a caller must be ready for it by then. The other three
    // callbacks are only stored here, and the first argument is ignored.
    if (m_finished) m_finished();
}

void RewardAdOfferedTrigger::Reflect(engine::TypeInfo<RewardAdOfferedTrigger>& t) {
    t.Field("m_triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart)
        .Field("m_triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable);
}

void RewardAdOfferedTrigger::Start() {
    // The two switches are independent: with both set, Start and OnEnable each count an offer.
    if (m_triggerOnStart) CountOffer();
}

void RewardAdOfferedTrigger::OnEnable() {
    if (m_triggerOnEnable) CountOffer();
}

void RewardAdOfferedTrigger::CountOffer() {
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    if (!analytics) return;
    std::shared_ptr<BNAnalytics::RewardAdOfferedSchema> event =
        analytics->GetOrJoinEvent<BNAnalytics::RewardAdOfferedSchema>();
    // Reads and adds rather than setting 1, so offers joined to the same event add up: a count of
    // 2 becomes 3.
    event->SetOfferedCount(event->OfferedCount() + 1);
}

}  // namespace BNAds
