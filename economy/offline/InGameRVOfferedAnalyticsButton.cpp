/*
 * Follows one rewarded-video offer from the moment its button starts until it is destroyed,
 * through an analytics event that stays open in between. Start opens the event and keeps its key,
 * the click listener added in Awake only sets a flag, and OnDestroy finds the event again by that
 * key, completes it and closes it. While the key is -1 there is no open event and OnDestroy sends
 * nothing.
 */
#include "economy/offline/InGameRVOfferedAnalyticsButton.h"

#include <memory>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Button.h"
#include "settings/analytics/GenericEvent.h"

void InGameRVOfferedAnalyticsButton::Reflect(engine::TypeInfo<InGameRVOfferedAnalyticsButton>& t) {
    t.Field("m_offerReward", &InGameRVOfferedAnalyticsButton::m_offerReward);
}

void InGameRVOfferedAnalyticsButton::Awake() {
    auto* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a handle rather than a bare this, so a click that arrives after this
    // component has gone does nothing.
    const engine::Ref<InGameRVOfferedAnalyticsButton> self(this);
    button->OnClick().AddListener([self] {
        if (self) self->m_accepted = true;
    });
}

void InGameRVOfferedAnalyticsButton::Start() {
    BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
    BNCore::AnalyticsAccess* analytics = facade.Analytics();
    if (!analytics) return;
    // Level and stage are reported as 0 when there is no game core.
    int level = 0;
    int stage = 0;
    if (BNCore::GameCoreAccess* gameCore = facade.GameCore()) {
        level = gameCore->ProgressManager().GetCurrentLevel();
        stage = gameCore->ProgressManager().GetCurrentStage();
    }
    auto event = std::make_shared<BNAnalytics::GenericEvent>(EVENT_NAME);
    event->SetIntParam(0, level);
    event->SetIntParam(1, stage);
    m_evKey = analytics->AddEventWithKey(event);
}

void InGameRVOfferedAnalyticsButton::OnDestroy() {
    if (m_evKey < 0) return;
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    if (!analytics) return;
    auto event = analytics->GetOrJoinEventWithKey<BNAnalytics::GenericEvent>(m_evKey);
    if (!event) return;
    event->SetEventName(EVENT_NAME);
    // The reward is read only now, so SetOfferReward takes effect at any time before the button
    // goes away.
    event->SetStringParam(0, m_offerReward);
    event->SetBoolParam(0, m_accepted);
    analytics->CloseEventWithKey<BNAnalytics::GenericEvent>(m_evKey);
    m_evKey = -1;
}
