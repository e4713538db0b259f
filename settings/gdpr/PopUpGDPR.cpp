/*
 * Runs the consent popup from layout to answer. Awake prepares the analytics schema and notes the
 * accept label's colour, then Configure keeps the consent data and builds the extra text and link
 * widgets from it. The tick switches the accept button on and off, and both answers end in
 * OnAgreePressed, which needs the data from Configure and does nothing without it. m_text ties
 * layout to answer: it lists the widgets to remove once the player agrees.
 */
#include "settings/gdpr/PopUpGDPR.h"

#include <utility>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketGDPR.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "settings/analytics/PlayerPopupSchema.h"
#include "settings/gdpr/GDPRData.h"
#include "settings/gdpr/GDPRSettingsView.h"

namespace BNGDPR {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A copy of `widget` under `parent` (or beside the original without one).
engine::Text* CopyUnder(const engine::Ref<engine::Text>& widget,
                        const engine::Ref<engine::GameObject>& parent) {
    // Without a parent the copy goes under the original's own parent, so it becomes a sibling. The
    // result is null if the instance or its Text is missing.
    engine::Transform* under =
        parent ? parent->GetTransform() : widget->GetGameObject()->GetTransform()->GetParent();
    engine::GameObject* copy = engine::Instantiate(widget->GetGameObject(), under);
    return copy ? copy->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void PopUpGDPR::Reflect(engine::TypeInfo<PopUpGDPR>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_title", &PopUpGDPR::m_title)
        .Field("m_body", &PopUpGDPR::m_body)
        .Field("m_link", &PopUpGDPR::m_link)
        .Field("m_footer", &PopUpGDPR::m_footer)
        .Field("m_selectAcceptCheck", &PopUpGDPR::m_selectAcceptCheck)
        .Field("m_textGroup", &PopUpGDPR::m_textGroup)
        .Field("m_tick", &PopUpGDPR::m_tick)
        .Field("m_ok", &PopUpGDPR::m_ok)
        .Field("m_textOk", &PopUpGDPR::m_textOk)
        .Field("m_acceptGroup", &PopUpGDPR::m_acceptGroup)
        .Field("m_revokeGroup", &PopUpGDPR::m_revokeGroup)
        .Field("m_noThanks", &PopUpGDPR::m_noThanks)
        .Method("OnTickPressed", &PopUpGDPR::OnTickPressed)
        .Method("OnClosedPopUpPressed", &PopUpGDPR::OnClosedPopUpPressed)
        .Method("OnAgreePressed", &PopUpGDPR::OnAgreePressed)
        .Method("OnLinkPressed", &PopUpGDPR::OnLinkPressed);
}

void PopUpGDPR::Awake() {
    CreateSchema();
    // Read before a tick can recolour the label; OnTickPressed needs this colour to undo its
    // white.
    if (m_textOk) m_textOkStartColor = m_textOk->GetColor();
}

void PopUpGDPR::Configure(std::shared_ptr<GDPRData> data) {
    m_data = std::move(data);
    if (!m_data) return;
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    // Without a core the player counts as not having rejected tracking, so the normal body keys
    // are used.
    const bool rejected = core && core->IsIDFARejected();
    for (std::size_t i = 0; i < m_data->bodyLinks.size(); ++i) {
        const GDPRData::BodyLink& entry = m_data->bodyLinks[i];
        const std::string& body = rejected ? entry.bodyNoTrackingKey : entry.bodyKey;
        // Entry 0 makes no body copy because m_body itself serves it; three entries with body keys
        // give two copies.
        if (!body.empty() && i > 0 && m_body) {
            if (engine::Text* copy = CopyUnder(m_body, m_textGroup)) m_text.emplace_back(copy);
        }
        if (!entry.linkKey.empty() && m_link) {
            // Entry 0 takes the authored link widget itself and later entries take copies. Since
            // it also goes into m_text, agreeing destroys the authored link too, while m_body
            // stays.
            engine::Text* widget = i == 0 ? m_link.Get() : CopyUnder(m_link, m_textGroup);
            if (!widget) continue;
            if (auto* button = widget->GetGameObject()->GetComponent<engine::Button>()) {
                // The listener holds a Ref and tests it, so a click that arrives after the popup
                // is gone does nothing.
                engine::Ref<PopUpGDPR> self(this);
                std::string link = entry.link;
                button->OnClick().AddListener([self, link] {
                    if (self) self->OnLinkPressed(link);
                });
            }
            m_text.emplace_back(widget);
        }
    }
    const bool allowNoConsent = GDPRSettingsView::PopupRules().allowNoConsent;
    SetActive(m_noThanks, allowNoConsent);
    if (m_footer) m_footer->GetGameObject()->SetActive(allowNoConsent);
}

void PopUpGDPR::OnTickPressed() {
    if (!m_tick) return;
    // The tick object's own active state is the only record of the choice: pressing while it is
    // hidden shows it, enables accept and whitens the label, and the next press reverses all
    // three.
    const bool shown = !m_tick->IsActiveSelf();
    m_tick->SetActive(shown);
    if (m_ok) m_ok->SetInteractable(shown);
    if (m_textOk) m_textOk->SetColor(shown ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : m_textOkStartColor);
}

void PopUpGDPR::OnLinkPressed(std::string /*link*/) {
    const std::string policy = GDPRSettingsView::PrivacyPolicyLink();
    if (!policy.empty()) engine::UrlOpener::OpenUrl(policy);
}

void PopUpGDPR::SetCloseType(const std::string& closeType) {
    const int key = GetSchemaKey();
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    // A negative key means there is no popup event to write to, so the close type is dropped.
    if (!analytics || key < 0) return;
    analytics->GetOrJoinEventWithKey<BNAnalytics::PlayerPopupSchema>(key)->SetCloseType(closeType);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    if (!m_data) return;
    // One timestamp is taken for both the saved answer and the server call, so the two agree.
    const int64_t now = BNCore::TimeUtils::GetEpochTimeMills();
    if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core()) {
        core->SetBool(BNCore::BucketGDPR::AGREED, agreed, m_data->version);
        core->SetLong(BNCore::BucketGDPR::TIME_AGREED, now, m_data->version);
        core->SaveBucketData();
    }
    m_server.UpdateGDPRAgreed(m_data->version, agreed, now);
    if (!agreed) {
        // Set before Close so the popup's event already carries the reason when closing begins.
        SetCloseType(CLOSE_TYPE_NO_THANKS);
        Close();
        return;
    }
    for (const engine::Ref<engine::Text>& widget : m_text) {
        if (widget) engine::Object::Destroy(widget->GetGameObject());
    }
    // The widgets were just destroyed, so their references must not stay in the list.
    m_text.clear();
    if (m_footer) m_footer->GetGameObject()->SetActive(false);
    SetActive(m_acceptGroup, false);
    SetActive(m_noThanks, false);
    SetActive(m_revokeGroup, true);
    SetCloseType(CLOSE_TYPE_AGREE);
}

}  // namespace BNGDPR
