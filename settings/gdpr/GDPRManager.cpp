/*
 * Works out whether the user may be tracked from the region, the advertising identifier and the
 * stored answer to the current consent text. These inputs change through start-up, subscriptions,
 * app resumes and the popup, and UpdateConsent then broadcasts the result and sets the engine's
 * switches. Answers live in the core's save bucket under a consent id: the text's version for the
 * popup, DEVICE_CONSENT for the identifier. The backend's record is compared with them only once
 * both the record and the game settings have arrived.
 */
#include "settings/gdpr/GDPRManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "backend/player/ConsentRecordHandover.h"
#include "backend/records/GDPRConsentRecord.h"
#include "core/boot/BootFactories.h"
#include "core/brenlo/CoroutineHelper.h"
#include "core/device/DeviceSettings.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketGDPR.h"
#include "core/ui/PopUpBase.h"
#include "core/usestats/UseStatsManager.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/device/EngineAnalytics.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "settings/analytics/CurrentGameSettings.h"
#include "settings/gdpr/AdvertisingIdSource.h"
#include "settings/gdpr/GDPRData.h"
#include "settings/gdpr/GDPREvents.h"
#include "settings/gdpr/GDPRInterface.h"
#include "settings/gdpr/GDPRServer.h"
#include "settings/gdpr/GDPRSettingsView.h"
#include "settings/gdpr/PopUpGDPR.h"

namespace BNGDPR {

namespace {

using Bucket = BNCore::BucketGDPR;

// Can be null, so the callers check it: the answer helpers then report "not answered" and writes
// are skipped.
BNCore::CoreAccess* Core() {
    return BNCore::Umbrella::Instance().Core();
}

int64_t Now() {
    return BNCore::TimeUtils::GetEpochTimeMills();
}

void SaveNow() {
    if (BNCore::CoreAccess* core = Core()) core->SaveBucketData();
}

}  // namespace

void GDPRManager::RegisterWithBoot(engine::World& world) {
    world.Service<BNCore::BootFactories>().Register<BNCore::IGDPRManager>(
        [] { return std::make_shared<GDPRManager>(); });
}

GDPRManager::GDPRManager() = default;
GDPRManager::~GDPRManager() = default;

// ---------------------------------------------------------------- start-up

void GDPRManager::Initialise(BNCore::GDPRInterface* gdprInterface,
                             BNCore::IDeviceSettingsManager* deviceSettings) {
    // Null when there is no hook or only the plain BNCore one. No consent text is loaded then, so
    // m_consentGiven stays false and tracking in the EU stays off.
    GDPRInterface* hook = dynamic_cast<GDPRInterface*>(gdprInterface);
    m_delegate = hook;
    m_hasDelegate = hook != nullptr;
    if (gdprInterface && !hook)
        engine::Log::Warning(
            "the scene's GDPRInterface holds no consent text or popup: use GDPRConsentInterface");
    m_deviceSettingsManager = deviceSettings;
    m_settingsUpdated = SubscribeToSettingsUpdates([this] { HandleGameSettingsUpdated(); });
    m_idfaReceived = BNCore::DeviceSettings::IDFAReceived.Subscribe([this](bool) { HandleIDFAReceived(); });
    // The region must be settled before the identifier is requested, since the callback may run at
    // once and ends in UpdateConsent. m_euCountry starts as false, so the reverse order could
    // announce tracking as allowed for a user in the EU.
    CheckEUCountry();
    RequestIdentifier();
    if (m_hasDelegate && m_delegate) {
        SetGDPRData(m_delegate->GetGDPRData());
        m_splashCompleted =
            BNCore::CoreEvents::OnSplashScreenCompleted.Subscribe([this](bool) { OnSplashScreenFinished(); });
    }
}

void GDPRManager::CheckEUCountry() {
    BNCore::CoreAccess* core = Core();
    std::string region = core ? core->DeviceGetRegion().value_or("") : std::string();
    // An unknown region counts as EU, the stricter case, until the next check finds one.
    if (region.empty()) {
        m_euCountry = true;
        return;
    }
    // Upper case lets a region reported as "de" match a listed "DE". The unsigned char parameter
    // keeps std::toupper defined for negative char values.
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::vector<std::string> countries = GDPRSettingsView::EuCountries();
    m_euCountry = std::find(countries.begin(), countries.end(), region) != countries.end();
}

void GDPRManager::SetGDPRData(std::shared_ptr<GDPRData> data) {
    m_data = std::move(data);
    // The version is the consent id, so a text with a new version starts without a stored answer
    // and counts as not agreed.
    if (m_data) m_consentGiven = StoredAnswer(m_data->version);
    UpdateConsent();
}

void GDPRManager::RequestIdentifier() {
    // The answer may come after the manager is gone, so the callback holds only a weak reference.
    // weak_from_this works because the boot's factory creates the manager with make_shared.
    std::weak_ptr<GDPRManager> self = weak_from_this();
    RequestAdvertisingId(m_deviceSettingsManager, [self](const std::string& identifier, bool trackingFlag) {
        if (std::shared_ptr<GDPRManager> manager = self.lock())
            manager->GotAdvertisingIdentifier(identifier, trackingFlag);
    });
}

void GDPRManager::HandleIDFAReceived() {
    RequestIdentifier();
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& identifier, bool /*trackingFlag*/) {
    // Only the characters decide, not the flag: an empty string or "0000-0000" means no tracking,
    // while "00a0-0000" counts as a real identifier.
    const bool tracking =
        std::any_of(identifier.begin(), identifier.end(), [](char c) { return c != '0' && c != '-'; });
    m_trackingEnabled = tracking;
    // Without a real identifier the current time is hashed instead, so the anonymous id normally
    // differs from one answer to the next.
    const std::string hashed = tracking ? identifier : std::to_string(Now());
    m_anonymous_idfa = BNCore::Encryption::CalculateMD5Hash(hashed);
    if (BNCore::CoreAccess* core = Core()) {
        const int32_t stored = core->GetInt(Bucket::AGREED, -1, DEVICE_CONSENT);
        // -1 means no device answer yet. Writing only a first or changed answer keeps TIME_AGREED
        // at the last change: stored 1 with tracking on leaves the time alone, stored 1 with
        // tracking off rewrites both. UpdateConsentRecord later compares that time with the
        // backend's.
        if (stored == -1 || (stored == 1) != tracking) {
            core->SetBool(Bucket::AGREED, tracking, DEVICE_CONSENT);
            core->SetLong(Bucket::TIME_AGREED, Now(), DEVICE_CONSENT);
            core->SaveBucketData();
        }
    }
    UpdateConsent();
}

// ---------------------------------------------------------------- may track

bool GDPRManager::CanTrack() const {
    return !m_euCountry || (m_trackingEnabled && m_consentGiven);
}

// Sends its events even when the result is the same as before, so listeners must cope with
// repeats.
void GDPRManager::UpdateConsent() {
    const bool canTrack = CanTrack();
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    // Each call starts its own routine with the value of that moment. A true at 0 s followed by a
    // false at 1 s gives a delayed true at 2 s and a delayed false at 3 s.
    if (BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance())
        host->Run(DelayedCanTrack(canTrack));
    try {
        engine::EngineAnalytics& engineAnalytics = engine::EngineAnalytics::Get();
        engineAnalytics.SetEnabled(canTrack);
        engineAnalytics.SetDeviceStatsEnabled(canTrack);
        engineAnalytics.SetLimitUserTracking(!canTrack);
        engineAnalytics.SetPerformanceReportingEnabled(canTrack);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("the engine's tracking switches could not be set: ") + e.what());
    }
}

// Static and taking its argument by value, so a running routine doesn't depend on the manager's
// lifetime.
engine::Routine GDPRManager::DelayedCanTrack(bool canTrack) {
    co_await engine::WaitForSeconds{DELAYED_EVENT_SECONDS};
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

// ---------------------------------------------------------------- the popup

void GDPRManager::OnSplashScreenFinished() {
    // Set before TryShowPopup, because IsItTimeForGPDR refuses while this is false.
    m_splashScreenFinished = true;
    // The tracking prompt goes first when it asks for that; the popup waits for the next resume.
    if (!GDPRSettingsView::DelayGDPRShow()) TryShowPopup();
    m_splashCompleted.Unsubscribe();
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    // Only a resume goes on. The tracking permission may have changed while the app was in the
    // background, so the identifier is requested again.
    if (pause || !m_hasDelegate) return;
    RequestIdentifier();
    TryShowPopup();
}

bool GDPRManager::IsItTimeForGPDR() const {
    // m_popupShown is never reset, so the popup appears at most once per run, even if the backend
    // revokes the answer afterwards.
    if (m_popupShown || !m_data || !m_splashScreenFinished || !m_euCountry) return false;
    const GDPRSettingsView::Rules rules = GDPRSettingsView::PopupRules();
    if (!rules.enabled) return false;
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    // Without statistics both counts are 0, so a rule that requires 1 boot holds the popup back.
    const int32_t boots = stats ? stats->GetNumberOfBoots() : 0;
    const int32_t sessions = stats ? stats->GetNumberOfSessions() : 0;
    if (boots < rules.bootsRequired || sessions < rules.sessionsRequired) return false;
    // Tests for an answer, not for agreement: a stored refusal also keeps the popup away.
    return !IsAnswered(m_data->version);
}

void GDPRManager::TryShowPopup() {
    if (!IsItTimeForGPDR() || !m_delegate) return;
    const engine::GameObject* popupTemplate = m_delegate->GetGDPRPopUpTemplate();
    if (!popupTemplate) return;
    std::weak_ptr<GDPRManager> self = weak_from_this();
    PopUpGDPR* popup = BNCore::PopUpBase::ShowPopup<PopUpGDPR>(popupTemplate, [self] {
        if (std::shared_ptr<GDPRManager> manager = self.lock()) manager->PopupClosed();
    });
    // No root canvas yet: nothing was shown, so a later check may show it.
    if (!popup) return;
    popup->Configure(m_data);
    m_popupShown = true;
}

// The popup hands over no answer. It is read back from the bucket, so it has to be stored before
// this runs; closing without one counts as not agreed.
void GDPRManager::PopupClosed() {
    if (m_data) m_consentGiven = StoredAnswer(m_data->version);
    UpdateConsent();
}

// ---------------------------------------------------------------- answers

bool GDPRManager::HasGivenConsent() const {
    // Region and identifier play no part here, unlike in CanTrack. With the popup enabled but no
    // consent text, the result is true without a look at the stored answers.
    if (!GDPRSettingsView::PopupRules().enabled) return false;
    if (!m_data) return true;
    return StoredAnswer(m_data->version);
}

bool GDPRManager::HasAnsweredGDPR() const {
    return m_data && IsAnswered(m_data->version);
}

bool GDPRManager::StoredAnswer(const std::string& consentId) const {
    BNCore::CoreAccess* core = Core();
    return core && core->GetBool(Bucket::AGREED, false, consentId);
}

// Tells a refusal from no answer, which StoredAnswer can't: for a refusal it returns false while
// this returns true.
bool GDPRManager::IsAnswered(const std::string& consentId) const {
    BNCore::CoreAccess* core = Core();
    return core && core->GetInt(Bucket::AGREED, -1, consentId) != -1;
}

int64_t GDPRManager::StoredTime(const std::string& consentId) const {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetLong(Bucket::TIME_AGREED, 0, consentId) : 0;
}

void GDPRManager::Send(const std::string& consentId, bool agreed, int64_t time) const {
    GDPRServer().SendUpdatedGDPRAgreed(consentId, agreed, time);
}

// ---------------------------------------------------------------- the backend's copy

void GDPRManager::HandleGameSettingsUpdated() {
    // The device answer, once one has been seen (in this run or an earlier one).
    if (IsAnswered(DEVICE_CONSENT))
        Send(DEVICE_CONSENT, StoredAnswer(DEVICE_CONSENT), StoredTime(DEVICE_CONSENT));
    // The list of EU countries comes from the settings, so the region is checked again, and before
    // UpdateRecord, whose closing UpdateConsent uses the result.
    CheckEUCountry();
    m_hasGameSettings = true;
    if (m_hasRecord) UpdateRecord();
}

void GDPRManager::SetConsentRecord(BNCore::GDPRConsentRecord* record) {
    SetConsentRecord(record ? record->Record().get() : nullptr);
}

void GDPRManager::SetConsentRecord(const BNServer::GDPRConsentRecord* record) {
    // The elements are copied and null ones skipped, so the record need not outlive the call.
    std::optional<std::vector<RecordElement>> consents;
    if (record && record->consents) {
        consents.emplace();
        for (const std::shared_ptr<BNServer::GDPRConsentRecord::Element>& element : *record->consents) {
            if (element)
                consents->push_back(RecordElement{element->consentID, element->status, element->deviceTime});
        }
    }
    SetConsentRecord(std::move(consents));
}

void GDPRManager::SetConsentRecord(std::optional<std::vector<RecordElement>> consents) {
    m_record = std::move(consents);
    // Set even when there is no record, since that is an answer too. Record and settings may
    // arrive in either order; the second one triggers UpdateRecord.
    m_hasRecord = true;
    if (m_hasGameSettings) UpdateRecord();
}

void GDPRManager::UpdateRecord() {
    if (!m_data) return;
    const std::string& version = m_data->version;
    m_consentGiven = StoredAnswer(version);
    UpdateConsentRecord(IsAnswered(version), StoredAnswer(version), StoredTime(version), version);
    UpdateConsentRecord(IsAnswered(DEVICE_CONSENT), StoredAnswer(DEVICE_CONSENT), StoredTime(DEVICE_CONSENT),
                        DEVICE_CONSENT);
    // Read again because a revocation in the calls above may have deleted the stored answer.
    m_consentGiven = StoredAnswer(version);
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(bool answered, bool localAnswer, int64_t localTime,
                                      const std::string& consentId) {
    if (!m_record) {
        if (answered) Send(consentId, localAnswer, localTime);
        return;
    }
    bool serverAnswer = false;
    bool found = false;
    for (const RecordElement& element : *m_record) {
        // The loop doesn't stop at a match, so several entries for one id are handled in list
        // order.
        if (element.consentID != consentId) continue;
        found = true;
        if (element.status == CONSENTED) {
            serverAnswer = true;
        } else if (element.status == REFUSED) {
            serverAnswer = false;
        } else if (element.status == ADMIN_REVOKED) {
            // Revoked on the backend: the answer is gone here too, so the popup can ask again.
            if (BNCore::CoreAccess* core = Core()) {
                core->DeleteKey(Bucket::AGREED, consentId);
                core->DeleteKey(Bucket::TIME_AGREED, consentId);
            }
            SaveNow();
            serverAnswer = false;
            localAnswer = false;
            // Keeps the check below, and later entries for the same id, from sending the revoked
            // answer back.
            answered = false;
        }
        // Sends only a differing local answer that is strictly newer. Agreed locally at 2000
        // against refused at 1000 is sent; against refused at 2000 or 3000 it is not.
        if (answered && localAnswer != serverAnswer && element.deviceTime < localTime)
            Send(consentId, localAnswer, localTime);
    }
    // A record that lacks this id is treated like no record at all.
    if (!found && answered) Send(consentId, localAnswer, localTime);
}

}  // namespace BNGDPR
