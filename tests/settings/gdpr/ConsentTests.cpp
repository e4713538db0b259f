/*
 * Checks what a running consent manager makes of region, advertising identifier and stored answer.
 * Each test sets the fake device first, then calls StartConsent, because the manager reads the
 * device and the save store while it initialises. The results are looked for where the rest of the
 * game would see them: the manager's own answers, the two can-track events, the analytics switches
 * and the stored consent record. The last test instead loads the repository's consent text through
 * a scene hook prefab.
 */
#include <string>

#include "core/utils/Encryption.h"
#include "platform/device/EngineAnalytics.h"
#include "platform/engine/Time.h"
#include "tests/settings/gdpr/ConsentWorld.h"

namespace {

// One row holds the three inputs of the tracking decision and the single answer that the manager,
// the event and the analytics switches must all agree on.
struct TrackCase {
    const char* name;
    const char* region;
    const char* identifier;  // nullptr: none has arrived
    bool consented;
    bool canTrack;
};

class CanTrackTest : public ConsentWorld, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(CanTrackTest, FollowsRegionIdentifierAndAnswer) {
    const TrackCase& c = GetParam();
    m_device->region = c.region;
    if (c.identifier) m_device->identifier = std::make_pair(std::string(c.identifier), true);
    // The answer is stored inside the callback since it has to be in the save store before the
    // manager initialises. Its time lies 10 ms before NOW_MS, so it counts as given earlier.
    BNGDPR::GDPRManager& manager = StartConsent(true, [&] {
        if (c.consented) Store("1", true, NOW_MS - 10);
    });
    EXPECT_EQ(manager.CanTrack(), c.canTrack);
    // Stops the test before back() is called on an empty vector, which is undefined. Only the last
    // report is compared, so earlier ones may differ.
    ASSERT_FALSE(m_canTrack.empty());
    EXPECT_EQ(m_canTrack.back(), c.canTrack);
    const engine::EngineAnalytics& engineAnalytics = engine::EngineAnalytics::Get();
    EXPECT_EQ(engineAnalytics.Enabled(), c.canTrack);
    EXPECT_EQ(engineAnalytics.DeviceStatsEnabled(), c.canTrack);
    EXPECT_EQ(engineAnalytics.LimitUserTracking(), !c.canTrack);
    EXPECT_EQ(engineAnalytics.PerformanceReportingEnabled(), c.canTrack);
}

// Inside the EU both a real identifier and a stored consent are needed: FR with consent but a
// blank identifier gives false, and so does FR with a real identifier but no answer. The final
// lambda turns each row's name into the test's suffix, so names must be unique and limited to
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Consent, CanTrackTest,
    ::testing::Values(TrackCase{"OutsideTheEu", "US", nullptr, false, true},
                      TrackCase{"EuBeforeAnyIdentifier", "FR", nullptr, true, false},
                      TrackCase{"EuBlankIdentifierWithConsent", "FR", ConsentWorld::ZERO_ID, true, false},
                      TrackCase{"EuRealIdentifierWithConsent", "FR", ConsentWorld::REAL_ID, true, true},
                      TrackCase{"EuRealIdentifierWithoutAnswer", "FR", ConsentWorld::REAL_ID, false, false},
                      TrackCase{"NoRegionCountsAsEu", "", ConsentWorld::REAL_ID, false, false},
                      TrackCase{"LowerCaseRegionMatches", "gb", ConsentWorld::REAL_ID, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentWorld, TheDelayedEventFollowsTwoSecondsOfGameTime) {
    std::vector<bool> delayed;
    engine::Subscription heard = BNGDPR::GDPREvents::DelayedGDPRCanTrackEvent.Subscribe(
        [&delayed](bool can) { delayed.push_back(can); });
    // Game time is stopped before the manager starts, so the five seconds stepped below add
    // nothing to the delay.
    engine::Time::SetTimeScale(0.0f);
    StartConsent();  // one update: the scene hook's text
    StepSeconds(5.0);
    EXPECT_TRUE(delayed.empty());  // paused game time holds it back
    engine::Time::SetTimeScale(1.0f);
    // 1.9 seconds fall just short of the two; the next 0.3 bring the total to 2.2 and release the
    // event, once.
    StepSeconds(1.9);
    EXPECT_TRUE(delayed.empty());
    StepSeconds(0.3);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_TRUE(delayed[0]);  // outside the EU
}

TEST_F(ConsentWorld, ABlankIdentifierIsHashedFromTheTimeAndStoredOnceAsNoTracking) {
    m_device->region = "FR";
    BNGDPR::GDPRManager& manager = StartConsent();
    EXPECT_EQ(Stored(BNGDPR::GDPRManager::DEVICE_CONSENT), -1);  // nothing seen, nothing stored
    manager.GotAdvertisingIdentifier(ZERO_ID, true);
    EXPECT_FALSE(manager.IsTrackingEnabled());
    // The expected value is the MD5 of the clock's milliseconds written as decimal text, not of
    // the identifier that was passed in.
    EXPECT_EQ(manager.GetAnonIDFA(), BNCore::Encryption::CalculateMD5Hash(std::to_string(NOW_MS)));
    EXPECT_EQ(Stored(BNGDPR::GDPRManager::DEVICE_CONSENT), 0);
    EXPECT_EQ(m_save->GetLong(BNCore::BucketGDPR::TIME_AGREED, BNGDPR::GDPRManager::DEVICE_CONSENT), NOW_MS);

    // Moving the clock makes a needless rewrite visible: the stored time would become NOW_MS +
    // 1000.
    m_clock->Advance(1000);
    manager.GotAdvertisingIdentifier(ZERO_ID, true);  // unchanged: the time stays
    EXPECT_EQ(m_save->GetLong(BNCore::BucketGDPR::TIME_AGREED, BNGDPR::GDPRManager::DEVICE_CONSENT), NOW_MS);
    // A real identifier changes the stored answer from 0 to 1, and a changed answer does take the
    // new time.
    manager.GotAdvertisingIdentifier(REAL_ID, true);
    EXPECT_EQ(manager.GetAnonIDFA(), BNCore::Encryption::CalculateMD5Hash(REAL_ID));
    EXPECT_EQ(Stored(BNGDPR::GDPRManager::DEVICE_CONSENT), 1);
    EXPECT_EQ(m_save->GetLong(BNCore::BucketGDPR::TIME_AGREED, BNGDPR::GDPRManager::DEVICE_CONSENT),
              NOW_MS + 1000);
}

TEST_F(ConsentWorld, ConsentAnswersWithoutATextOrWithTheSwitchOff) {
    m_device->region = "FR";
    BNGDPR::GDPRManager& noText = StartConsent(false);
    EXPECT_TRUE(noText.HasGivenConsent());  // no consent text: nothing to refuse
    EXPECT_FALSE(noText.HasAnsweredGDPR());
    // The manager is already running, so this passes only if the switch is read on each call and
    // not kept from start-up.
    m_settings->document->gdpr->enabled = false;
    EXPECT_FALSE(noText.HasGivenConsent());
}

}  // namespace

namespace {

TEST_F(ConsentWorld, TheBootSceneHookIsAuthoredWithTheConsentTextAndTheTemplate) {
    std::ifstream file(std::string(RH_REPO_ASSETS) + "/Resources/Configs/GDPRData.asset.json");
    std::stringstream text;
    text << file.rdbuf();
    WriteAsset("Resources/Configs/GDPRData.asset.json", text.str());
    // The hook is authored under the type name GDPRConsentInterface, while the C++ class is
    // BNGDPR::GDPRInterface; the registered name is what the prefab must use.
    WriteAsset("Resources/Tests/Hook.prefab.json", R"({"id": 1, "name": "Hook", "components": [
        {"type": "GDPRConsentInterface", "fields": {"m_gdprData": {"asset": "Configs/GDPRData"},
                                                    "m_templateGDPR": {"asset": "Prefabs/Popups/PopUpGDPR"}}}]})");
    engine::GameObject* hook = engine::Resources::Load<engine::GameObject>("Tests/Hook");
    ASSERT_NE(hook, nullptr);
    auto* consent = hook->GetComponent<BNGDPR::GDPRInterface>();
    ASSERT_NE(consent, nullptr);
    ASSERT_NE(consent->GetGDPRData(), nullptr);
    EXPECT_EQ(consent->GetGDPRData()->version, "1");
    ASSERT_EQ(consent->GetGDPRData()->bodyLinks.size(), 1u);
    EXPECT_EQ(consent->GetGDPRData()->bodyLinks[0].bodyNoTrackingKey, "GDPR.BodyNoTracking");
    EXPECT_NE(consent->GetGDPRPopUpTemplate(), nullptr);
    // The lookup by the core interface type must find the same component that was added under its
    // concrete type.
    EXPECT_NE(hook->GetComponent<BNCore::GDPRInterface>(), nullptr);  // what the boot's field holds
}

}  // namespace
