/*
 * Checks when the attribution SDK is initialised, started and stopped, and what it is told about
 * the player and completed levels. Start boots the services, sets the install's age through the
 * clock, registers consent and progress with the umbrella and only then initialises the
 * attribution manager, so its provider meets all of these at once. Tests then play the SDK's part
 * by raising its responses, change the consent fields or the settings document, and read the
 * outcome from the SDK singleton.
 */
#include <memory>
#include <string>

#include "backend/records/Player.h"
#include "backend/response/ServerEvents.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/progress/ProgressManager.h"
#include "core/save/BucketAttribution.h"
#include "core/utils/VendorID.h"
#include "platform/device/InstallAttributionSdk.h"
#include "settings/attribution/AppsFlyerProvider.h"
#include "settings/attribution/AttributionManager.h"
#include "settings/attribution/AttributionTypes.h"
#include "settings/gdpr/GDPREvents.h"
#include "settings/remote/AppsFlyerAttributionSettings.h"
#include "settings/remote/CustomEventSettings.h"
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

namespace {

constexpr int64_t HOUR_MS = 3600000;

// Consent as a test sets it.
struct FakeConsent : BNCore::IGDPRManager {
    // With all three false the rules do not apply and the SDK starts. Applies and answered without
    // given make a refusal.
    bool applies = false;
    bool answered = false;
    bool given = false;
    void Initialise(BNCore::GDPRInterface*, BNCore::IDeviceSettingsManager*) override {}
    bool HasGivenConsent() const override { return given; }
    bool HasAnsweredGDPR() const override { return answered; }
    bool DoesGDPRApply() const override { return applies; }
    // Does nothing, as do the other empty overrides: tests set the fields directly and send the
    // consent event themselves.
    void SetConsentRecord(BNCore::GDPRConsentRecord*) override {}
    void DoOnApplicationPause(bool) override {}
};

class AttributionTest : public SettingsServicesWorld {
protected:
    AttributionTest() : m_consent(std::make_shared<FakeConsent>()) {
        // The asset names its class by a string, so the type is registered before anything loads
        // the config.
        BNAttribution::RegisterAttributionTypes();
        WriteAsset(
            "Resources/Configs/AttributionConfig.asset.json",
            R"({"type": "AttributionConfig", "fields": {"m_developerKey": "Ab3dEf6hIj9kLm2nOp5qRs", "m_appId": ""}})");
    }

    // Boots the services (`boots` boots so far) and the attribution manager `ageMs` after the install.
    BNAttribution::AppsFlyerProvider& Start(int boots = 1, int64_t ageMs = 0, bool withPlayer = false) {
        Boot(withPlayer);
        // Boot is the first boot, so the loop adds only the rest: boots = 2 runs it once.
        for (int i = 1; i < boots; ++i) m_useStats->Initialise(m_save);
        // Advancing after Boot leaves the install time behind, so the manager sees an install that
        // is ageMs old.
        m_clock->Advance(ageMs);
        BNCore::Umbrella::Instance().InitialiseGDPRUmbrella(m_consent);
        m_progress = std::make_shared<BNGameCore::ProgressManager>();
        BNCore::Umbrella::Instance().InitialiseGameCoreUmbrella(nullptr, m_progress);
        m_manager = std::make_shared<BNAttribution::AttributionManager>();
        m_manager->Initialise();
        // The cast is unchecked and relies on the manager's provider being this class.
        return *static_cast<BNAttribution::AppsFlyerProvider*>(m_manager->GetProvider());
    }
    void AttributionRecord(int32_t hours, bool levelEvent) {
        auto record = std::make_shared<BNGameSettings::GameSettings::AppsFlyerAttributionSettings>();
        record->systemDisableAfterHours = hours;
        auto entry = std::make_shared<BNGameSettings::CustomEventSettings>();
        entry->eventName = "af_level_achieved";
        entry->enabled = levelEvent;
        // A default entry stands before the named one, so the setting has to be found by its event
        // name and not by position.
        record->customEventSettings.emplace({std::make_shared<BNGameSettings::CustomEventSettings>(), entry});
        m_settings->document->appsFlyerAttributionSettings = record;
    }
    engine::InstallAttributionSdk& Sdk() { return engine::InstallAttributionSdk::Get(); }

    std::shared_ptr<FakeConsent> m_consent;
    std::shared_ptr<BNGameCore::ProgressManager> m_progress;
    std::shared_ptr<BNAttribution::AttributionManager> m_manager;
};

TEST_F(AttributionTest, TheFirstBootMarksTheInstallAndStartsTheSdk) {
    Start();
    EXPECT_TRUE(m_save->GetBool(BNCore::BucketAttribution::MIGRATED_FLAG));
    EXPECT_TRUE(Sdk().IsInitialised());
    EXPECT_EQ(Sdk().DeveloperKey(), "Ab3dEf6hIj9kLm2nOp5qRs");
    EXPECT_EQ(Sdk().CallbackObject(), "AppsFlyerConversionDataListener");
    EXPECT_TRUE(Sdk().IsStarted());
    Sdk().RaiseConversionDataSuccess(R"({"af_status": "Organic"})");
    Step(1);  // the SDK's answer reaches the listener as a message, then the SDK's own log
    ASSERT_FALSE(Sdk().LogLines().empty());
    EXPECT_NE(Sdk().LogLines().back().find("onConversionDataSuccess"), std::string::npos);
    // The developer key must not appear in the log at any of these three levels.
    for (engine::LogLevel level :
         {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        EXPECT_FALSE(LogContains(level, "Ab3dEf6hIj9kLm2nOp5qRs"));
}

TEST_F(AttributionTest, ALaterBootOfAnUnmarkedInstallLeavesTheSdkAlone) {
    // The second boot finds no mark from the first. It neither sets the mark nor initialises the
    // SDK.
    Start(2);
    EXPECT_FALSE(m_save->GetBool(BNCore::BucketAttribution::MIGRATED_FLAG));
    EXPECT_FALSE(Sdk().IsInitialised());
}

TEST_F(AttributionTest, TheInstallAgeWindowComesFromTheSettingsInSixtyFourBits) {
    struct Case {
        std::optional<int32_t> hours;
        int64_t ageMs;
        bool initialised;
    };
    // The limit is exclusive: an age equal to it is already too old. Without a settings record it
    // is 2500 hours, or 9000000000 ms, which does not fit in 32 bits, so hours must be widened
    // before they are multiplied.
    for (const Case& c :
         {Case{24, 24 * HOUR_MS - 60000, true}, Case{24, 24 * HOUR_MS, false},
          Case{std::nullopt, 2500 * HOUR_MS - 1, true}, Case{std::nullopt, 2500 * HOUR_MS, false}}) {
        if (c.hours) {
            AttributionRecord(*c.hours, true);
        } else {
            m_settings->document->appsFlyerAttributionSettings.reset();
        }
        if (!m_save) Boot();
        // The clock is set from the install time and not advanced, so one case's age does not add
        // to the next.
        m_clock->SetNowEpochMs(m_useStats->GetInstallTime() + c.ageMs);
        EXPECT_EQ(BNAttribution::AppsFlyerProvider::ShouldInitialise(), c.initialised) << c.ageMs;
    }
}

TEST_F(AttributionTest, AnEuRefusalStopsTheSdkOnceItHasAnsweredAndNothingRestartsIt) {
    // Set before Start, so the refusal is already known while the manager initialises: the SDK is
    // initialised but not started.
    m_consent->applies = true;
    m_consent->answered = true;
    BNAttribution::AppsFlyerProvider& provider = Start();
    EXPECT_TRUE(Sdk().IsInitialised());
    EXPECT_FALSE(Sdk().IsStarted());
    EXPECT_TRUE(provider.HasUserDeclined());
    Sdk().RaiseRequestResponse(200, "ok");
    EXPECT_TRUE(Sdk().IsStopped());
}

TEST_F(AttributionTest, ARefusalAfterTheStartResponseStopsItForTheRun) {
    Start();
    Sdk().RaiseRequestResponse(200, "ok");
    EXPECT_EQ(Sdk().StartCount(), 1);
    // The fields are changed together with the event's argument, so the consent manager and the
    // event agree whichever is read.
    m_consent->applies = true;
    m_consent->answered = true;
    BNGDPR::GDPREvents::SendGDPRCanTrackEvent(false);
    EXPECT_TRUE(Sdk().IsStopped());
    m_consent->given = true;
    BNGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    // Consent given later in the same run leaves the start count at 1 and the SDK stopped.
    EXPECT_EQ(Sdk().StartCount(), 1);
    EXPECT_TRUE(Sdk().IsStopped());
}

TEST_F(AttributionTest, TheCustomerIdGainsThePlayerOnceTheBackendHasOne) {
    Start();
    const std::string before = Sdk().CustomerUserId();
    EXPECT_NE(before.find("\"vendorID\""), std::string::npos);
    EXPECT_NE(before.find(BNCore::VendorID::Get()), std::string::npos);
    EXPECT_EQ(before.find("playerID"), std::string::npos);
    m_server->GetAuthPlayer().authPlayerId = "player-9";
    m_server->GetAuthPlayer().authCreationKey = "key-9";
    // The event carries an empty player, yet the id gains "player-9", so the value comes from the
    // server's auth player. That must be filled in before the event is sent.
    BNServer::ServerEvents::NewPlayer.Send(BNServer::Player());
    EXPECT_NE(Sdk().CustomerUserId().find("\"player-9\""), std::string::npos);
    EXPECT_NE(Sdk().CustomerUserId().find('\n'), std::string::npos);  // the pretty form
}

TEST_F(AttributionTest, ALevelCompletionIsReportedOnceWhenTheSettingsAskForIt) {
    AttributionRecord(2500, true);
    Start();
    Sdk().RaiseRequestResponse(200, "ok");
    Sdk().RaiseRequestResponse(200, "ok");  // a second start response adds no second reporter
    // The current level is 3 and the event reports "2": the level just completed is one below the
    // current one, and it is sent as text.
    m_progress->OverrideLevel(3);
    BNGameCore::GameCoreEvents::SendLevelCompletedEvent();
    ASSERT_EQ(Sdk().SentEvents().size(), 1u);
    const engine::AttributionEvent& sent = Sdk().SentEvents()[0];
    EXPECT_EQ(sent.name, "af_level_achieved");
    EXPECT_EQ(sent.values, (std::map<std::string, std::string>{{"af_level", "2"}}));

    // The record is replaced while the reporter is already running, and the next completion is not
    // sent. The setting is therefore read at each completion, not just at start.
    AttributionRecord(2500, false);
    BNGameCore::GameCoreEvents::SendLevelCompletedEvent();
    EXPECT_EQ(Sdk().SentEvents().size(), 1u);
}

}  // namespace
