/*
 * Runs install attribution: Initialise checks the install window, loads the configuration,
 * connects the callbacks, sets up the SDK and then acts on the consent state. The SDK's start
 * response comes back through the listener's static event and creates the events manager, so level
 * events sent through this class are dropped until then. Later consent and player events come in
 * through the subscriptions made at the end of Initialise.
 */
#include "settings/attribution/AppsFlyerProvider.h"

#include <utility>

#include "backend/response/ServerEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/json/JsonSerializer.h"
#include "core/json/JsonValue.h"
#include "core/save/BucketAttribution.h"
#include "core/usestats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/device/InstallAttributionSdk.h"
#include "platform/engine/Log.h"
#include "settings/analytics/AppsFlyerStartCalledSchema.h"
#include "settings/analytics/CurrentGameSettings.h"
#include "settings/attribution/AppsFlyerConversionDataListener.h"
#include "settings/attribution/AppsFlyerEventsManager.h"
#include "settings/attribution/AttributionConfig.h"
#include "settings/gdpr/GDPREvents.h"
#include "settings/remote/AppsFlyerAttributionSettings.h"
#include "settings/remote/GameSettings.h"

namespace BNAttribution {

namespace {

engine::InstallAttributionSdk& Sdk() {
    return engine::InstallAttributionSdk::Get();
}

void WriteSdkLog(const char* method, const std::string& text) {
    Sdk().WriteLog(method, text);
}

}  // namespace

// Defined here, where AppsFlyerEventsManager is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
AppsFlyerProvider::AppsFlyerProvider() = default;
AppsFlyerProvider::~AppsFlyerProvider() = default;

bool AppsFlyerProvider::ShouldInitialise() {
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    const int32_t boots = stats ? stats->GetNumberOfBoots() : 0;
    const bool migrated = core && core->GetBool(BNCore::BucketAttribution::MIGRATED_FLAG, false);
    // A first boot passes; from the second on, only the stored flag lets an install through. An
    // unmarked install leaves before the flag is written, so asking again does not let it in.
    if (boots > 1 && !migrated) return false;
    if (core) core->SetBool(BNCore::BucketAttribution::MIGRATED_FLAG, true);
    BNGameSettings::GameSettings* settings = BNAnalytics::CurrentGameSettings();
    const auto* record = settings ? settings->appsFlyerAttributionSettings.get() : nullptr;
    // 64-bit throughout: 2500 h in milliseconds is beyond 32 bits.
    const int64_t hours =
        record ? static_cast<int64_t>(record->systemDisableAfterHours) : DISABLE_AFTER_HOURS_DEFAULT;
    // With the default, 2500 * 3600000 gives 9000000000 ms, about 104 days.
    const int64_t window = hours * HOURS_TO_MILLIS_COEFF;
    // Without statistics the install counts as made now, so its age is about 0 and it falls inside
    // the default window.
    const int64_t installTime = stats ? stats->GetInstallTime() : BNCore::TimeUtils::GetEpochTimeMills();
    // The comparison is strict: an install exactly as old as the window is already outside, and a
    // setting of 0 hours leaves out even one of age 0.
    return BNCore::TimeUtils::GetEpochTimeMills() - installTime < window;
}

void AppsFlyerProvider::Initialise() {
    if (!ShouldInitialise()) return;
    std::shared_ptr<AttributionConfig> config = AttributionConfig::Load();
    // Without a configuration nothing is subscribed and the SDK is neither initialised nor
    // started, though ShouldInitialise has already stored the migrated flag.
    if (!config) return;
    // Hands over the id before the SDK is initialised and started; the player events subscribed
    // below set it again once the backend answers.
    SetCustomerUserID();
    // The listener events are subscribed before the listener exists and before the SDK starts, so
    // an early response still finds its handler.
    m_subscriptions.Add(AppsFlyerConversionDataListener::OnAppsFlyerStartedEvent.Subscribe(
        [this](int, const std::string&) { OnAppsFlyerStarted(); }));
    m_subscriptions.Add(
        AppsFlyerConversionDataListener::OnConversionDataSuccessEvent.Subscribe([](const std::string& data) {
            WriteSdkLog("onConversionDataSuccess", data);
            (void)engine::InstallAttributionSdk::CallbackTextToTable(data);
        }));
    m_subscriptions.Add(AppsFlyerConversionDataListener::OnConversionDataFailEvent.Subscribe(
        [](const std::string& error) { WriteSdkLog("onConversionDataFail", error); }));
    m_subscriptions.Add(AppsFlyerConversionDataListener::OnAppOpenAttributionSuccessEvent.Subscribe(
        [](const std::string& data) {
            WriteSdkLog("onAppOpenAttribution", data);
            (void)engine::InstallAttributionSdk::CallbackTextToTable(data);
        }));
    m_subscriptions.Add(AppsFlyerConversionDataListener::OnAppOpenAttributionFailEvent.Subscribe(
        [](const std::string& error) { WriteSdkLog("onAppOpenAttributionFailure", error); }));
    // The SDK is given this object's name for its callbacks just below, so the object has to exist
    // first.
    AppsFlyerConversionDataListener::CreateOnce();
    m_appID = config->m_appId;
    Sdk().Initialise(engine::InstallAttributionConfig{config->m_developerKey, m_appID},
                     AppsFlyerConversionDataListener::OBJECT_NAME);
    // Acts on the consent state known now; the subscription that follows repeats the check on
    // later changes. It ignores the event's bool because CheckGDPRState reads the whole state
    // again.
    CheckGDPRState();
    m_subscriptions.Add(BNGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe([this](bool) { CheckGDPRState(); }));
    m_subscriptions.Add(BNServer::ServerEvents::NewPlayer.Subscribe(
        [this](const BNServer::Player&) { SetCustomerUserID(); }));
    m_subscriptions.Add(BNServer::ServerEvents::GotPlayer.Subscribe(
        [this](const BNServer::Player&) { SetCustomerUserID(); }));
}

// Builds the id from what is known at the time of the call, so it is called again when a player
// arrives. Before that the JSON holds only "vendorID".
void AppsFlyerProvider::SetCustomerUserID() {
    BNCore::JsonObject table;
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    // Keys in ascending order, as the pretty form lists them.
    if (server && server->GetHasAuthPlayer())
        table.Set("playerID", BNCore::JsonValue(server->GetPlayerID().value_or("")));
    table.Set("vendorID", BNCore::JsonValue(BNCore::VendorID::Get()));
    std::optional<std::string> text = BNCore::JsonSerializer::JsonEncode(table, true);
    // If encoding fails, the SDK keeps whatever id it was given before.
    if (text) Sdk().SetCustomerUserId(*text);
}

void AppsFlyerProvider::CheckGDPRState() {
    BNCore::GDPRAccess* gdpr = BNCore::Umbrella::Instance().GDPR();
    const bool applies = gdpr && gdpr->DoesGDPRApply();
    const bool answered = gdpr && gdpr->HasAnsweredGDPR();
    const bool agreed = gdpr && gdpr->HasGivenConsent();
    // Only a refusal where GDPR applies and the question was answered gets past this test. Without
    // GDPR access all three values are false, so "does not apply" holds and the SDK starts.
    if (!applies || !answered || agreed) {
        StartAppsFlyer();
        return;
    }
    m_userDeclined = true;
    CheckUserDeclined();
}

void AppsFlyerProvider::StartAppsFlyer() {
    // The consent check can come here repeatedly; this guard keeps Start and its analytics event
    // to one time per provider.
    if (m_appsFlyerStarted) return;
    Sdk().Start();
    m_appsFlyerStarted = true;
    if (BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics())
        analytics->AddEvent(std::make_shared<BNAnalytics::AppsFlyerStartCalledSchema>());
}

void AppsFlyerProvider::CheckUserDeclined() {
    // Both facts are needed and can come in either order, so each place that sets one calls this.
    // After a refusal the stop waits for the start response; if the response came first, the
    // refusal stops the SDK at once.
    if (m_userDeclined && m_appsFlyerStartCallbackCalled) Sdk().Stop(true);
}

void AppsFlyerProvider::OnAppsFlyerStarted() {
    m_appsFlyerStartCallbackCalled = true;
    CheckUserDeclined();
    // One per run: each further start response would otherwise report every level once more.
    if (!m_appsFlyerEventsManager) m_appsFlyerEventsManager = std::make_unique<AppsFlyerEventsManager>();
}

void AppsFlyerProvider::SendLevelAchievedEvent(int level, std::optional<float> score) {
    // No events manager exists before the SDK's first start response, so a level reported earlier
    // is dropped, not queued.
    if (m_appsFlyerEventsManager) m_appsFlyerEventsManager->SendLevelAchievedEvent(level, score);
}

}  // namespace BNAttribution
