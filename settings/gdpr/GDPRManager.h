#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/services/IGDPRManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class World;
}

namespace BNServer {
class GDPRConsentRecord;
}

namespace BNGDPR {

class GDPRData;
class GDPRInterface;

// Consent: whether the user may be tracked, the popup that asks users in the EU, the stored
// answers (bucket "GDPR"), the backend's copy of them, and the engine's tracking switches.
// Tracking is allowed outside the EU, or when the advertising identifier is a real one and the user
// agreed to the current consent text. Nothing is ever sent for a consent id that has no stored
// answer. One per run, made by the boot after remote settings and analytics. Main thread only.
class GDPRManager : public BNCore::IGDPRManager, public std::enable_shared_from_this<GDPRManager> {
public:
    static constexpr const char* DEVICE_CONSENT = "device_constent";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";
    static constexpr const char* ADMIN_REVOKED = "admin_revoked";
    static constexpr float DELAYED_EVENT_SECONDS = 2.0f;

    // One answer of the backend's consent record.
    struct RecordElement {
        std::string consentID;
        std::string status;
        int64_t deviceTime = 0;
    };

    // Lets the boot make this service (a maker for IGDPRManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    GDPRManager();
    ~GDPRManager() override;

    // --- BNCore::IGDPRManager ---
    // `gdprInterface` is the scene's consent hook (a BNGDPR::GDPRInterface, else none).
    void Initialise(BNCore::GDPRInterface* gdprInterface,
                    BNCore::IDeviceSettingsManager* deviceSettings) override;
    bool HasGivenConsent() const override;
    bool HasAnsweredGDPR() const override;
    bool DoesGDPRApply() const override { return m_euCountry; }
    // The backend's record as the player handler hands it over; its answers are copied. A null
    // record (or one without a list) counts as none.
    void SetConsentRecord(BNCore::GDPRConsentRecord* record) override;
    void DoOnApplicationPause(bool pause) override;

    void SetConsentRecord(const BNServer::GDPRConsentRecord* record);
    void SetConsentRecord(std::optional<std::vector<RecordElement>> consents);
    std::string GetAnonIDFA() const { return m_anonymous_idfa; }
    bool CanTrack() const;
    bool IsPopupShown() const { return m_popupShown; }
    bool IsTrackingEnabled() const { return m_trackingEnabled; }

    // Answers of the advertising-identifier plugin and of the remote settings.
    void GotAdvertisingIdentifier(const std::string& identifier, bool trackingFlag);
    void HandleGameSettingsUpdated();

private:
    void CheckEUCountry();
    void SetGDPRData(std::shared_ptr<GDPRData> data);
    void HandleIDFAReceived();
    void RequestIdentifier();
    void UpdateConsent();
    void OnSplashScreenFinished();
    bool IsItTimeForGPDR() const;
    void TryShowPopup();
    void PopupClosed();
    void UpdateRecord();
    // Reconciles one stored answer with the backend's record.
    void UpdateConsentRecord(bool answered, bool localAnswer, int64_t localTime,
                             const std::string& consentId);
    bool StoredAnswer(const std::string& consentId) const;
    bool IsAnswered(const std::string& consentId) const;
    int64_t StoredTime(const std::string& consentId) const;
    void Send(const std::string& consentId, bool agreed, int64_t time) const;
    static engine::Routine DelayedCanTrack(bool canTrack);

    engine::Ref<GDPRInterface> m_delegate;
    bool m_hasDelegate = false;
    std::shared_ptr<GDPRData> m_data;
    std::optional<std::vector<RecordElement>> m_record;
    bool m_hasRecord = false;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
    std::string m_anonymous_idfa;
    bool m_splashScreenFinished = false;
    BNCore::IDeviceSettingsManager* m_deviceSettingsManager = nullptr;

    engine::Subscription m_settingsUpdated;
    engine::Subscription m_idfaReceived;
    engine::Subscription m_splashCompleted;
};

}  // namespace BNGDPR
