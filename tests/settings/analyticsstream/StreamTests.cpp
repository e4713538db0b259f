/*
 * Follows events from the analytics manager through its providers to the bodies posted to the
 * stream. Start boots the services, registers the manager with the umbrella and initialises it,
 * which already logs the install event, so that event counts towards the first batch. Each test
 * enables the stream before Start, and the number it passes sets how many tables fill a batch.
 * Other tests cover session ids, open events kept by class or by key, and the debug provider,
 * which is used without a manager.
 */
#include <memory>
#include <string>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketAnalytics.h"
#include "core/utils/Encryption.h"
#include "core/utils/VendorID.h"
#include "platform/storage/PlayerPrefs.h"
#include "settings/analytics/AnalyticsManager.h"
#include "settings/analytics/AnalyticsSession.h"
#include "settings/analytics/DebugProvider.h"
#include "settings/analytics/FirehoseProvider.h"
#include "settings/analytics/GameLoadedSchema.h"
#include "settings/analytics/GenericEvent.h"
#include "settings/analytics/RewardAdOfferedSchema.h"
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

namespace {

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The one flat object of a batch body that holds `fragment`.
std::string ObjectWith(const std::string& body, const std::string& fragment) {
    // The nearest "}{" on each side marks the bounds. For "b" in {"a":1}{"b":2}{"c":3}, begin is 6
    // and end is 13, so 7 characters from index 7 give {"b":2}. The first and last objects run to
    // the edge of the body, and a fragment that is not there gives an empty string.
    const std::size_t at = body.find(fragment);
    if (at == std::string::npos) return {};
    const std::size_t begin = body.rfind("}{", at);
    const std::size_t end = body.find("}{", at);
    return body.substr(begin == std::string::npos ? 0 : begin + 1,
                       end == std::string::npos ? std::string::npos
                                                : end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

class AnalyticsStreamTest : public SettingsServicesWorld {
protected:
    // Does not enable the stream itself; a test that skips EnableStream gets a manager without
    // providers.
    BNAnalytics::AnalyticsManager& Start() {
        Boot();
        m_manager = std::make_shared<BNAnalytics::AnalyticsManager>();
        BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(m_manager);
        m_manager->Initialise();
        return *m_manager;
    }
    void Loaded() { m_manager->AddClosedEvent(std::make_shared<BNAnalytics::GameLoadedSchema>(1, true)); }
    bool InstallFlag() const { return m_save->GetBool(BNCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT); }

    std::shared_ptr<BNAnalytics::AnalyticsManager> m_manager;
};

TEST_F(AnalyticsStreamTest, ABatchOfCountToSendTablesIsOnePostOfObjectsBackToBack) {
    EnableStream(3);
    Start();  // "player_install" waits in the cache
    Loaded();
    EXPECT_TRUE(StreamPosts().empty());
    Loaded();  // the third table
    StepSeconds(1.0);
    ASSERT_EQ(StreamPosts().size(), 1u);
    const std::string body = StreamPosts()[0].body;
    EXPECT_EQ(StreamPosts()[0].method, "POST");
    EXPECT_EQ(body.front(), '{');
    EXPECT_EQ(body.back(), '}');
    // Three objects have two joints. There is no comma or enclosing array between them.
    EXPECT_EQ(CountOf(body, "}{\""), 2);
    EXPECT_EQ(CountOf(body, "\"event_info_type\":\"player_install\""), 1);
    EXPECT_EQ(CountOf(body, "\"event_info_type\":\"game_loaded\""), 2);
    EXPECT_EQ(CountOf(body, "\"game_player_id\":\"player-1\""), 3);
    EXPECT_EQ(body.find("auth"), std::string::npos);  // a full-URL call carries no auth block
    EXPECT_TRUE(InstallFlag());
}

TEST_F(AnalyticsStreamTest, WithoutACountEveryTableIsPostedAlone) {
    EnableStream(0);
    Start();
    Loaded();
    StepSeconds(1.0);
    // The install event is the first post and the loaded event the second.
    ASSERT_EQ(StreamPosts().size(), 2u);
    EXPECT_EQ(CountOf(StreamPosts()[1].body, "}{"), 0);
}

TEST_F(AnalyticsStreamTest, APauseSendsTheEndedSessionAndEveryOpenEventInOnePost) {
    EnableStream(100);
    BNAnalytics::AnalyticsManager& manager = Start();
    BNCore::AnalyticsAccess& analytics = *BNCore::Umbrella::Instance().Analytics();
    auto offered = analytics.GetOrJoinEvent<BNAnalytics::RewardAdOfferedSchema>();
    offered->SetOfferedCount(2);
    const int key = analytics.AddEventWithKey(std::make_shared<BNAnalytics::GenericEvent>("shop_visit"));
    EXPECT_EQ(key, 0);

    manager.AppSuspendHasBegun(true);  // holds back threshold flushes from here on
    // The few tables here are far below the count of 100, so it is the pause that sends them, not
    // a full batch.
    manager.DoOnApplicationPause(true);
    StepSeconds(1.0);
    ASSERT_EQ(StreamPosts().size(), 1u);
    const std::string body = StreamPosts()[0].body;
    EXPECT_EQ(CountOf(body, "\"event_info_type\":\"app_session\""), 1);
    EXPECT_NE(body.find("\"app_action_context\":\"ENDED\""), std::string::npos);
    EXPECT_NE(body.find("\"app_ad_value\":2"), std::string::npos);
    // Looks only inside the ad event's own object, so a join id elsewhere in the body cannot fail
    // the check.
    EXPECT_EQ(ObjectWith(body, "ad_reward_offered").find("event_join_id"), std::string::npos);
    EXPECT_NE(body.find("\"event_info_type\":\"shop_visit\""), std::string::npos);
    // Sending an open event also removes it from its key.
    EXPECT_EQ(manager.GetOpenEventWithKey(typeid(BNAnalytics::GenericEvent), key), nullptr);
}

TEST_F(AnalyticsStreamTest, TheSessionSurvivesAPauseOfAtMostTwoMinutes) {
    EnableStream(100);
    BNAnalytics::AnalyticsManager& manager = Start();
    BNAnalytics::AnalyticsSession& session = BNAnalytics::AnalyticsSession::Get();
    const std::string first = session.SessionId();
    // The id is a hash of the vendor id and the start time in milliseconds, so a fixed clock makes
    // it predictable.
    EXPECT_EQ(first, BNCore::Encryption::CalculateMD5Hash(BNCore::VendorID::Get() + std::to_string(NOW_MS)));

    manager.DoOnApplicationPause(true);
    // Exactly 120000 ms still keeps the session; one millisecond more, below, starts a new one.
    m_clock->Advance(120000);
    manager.DoOnApplicationPause(false);
    EXPECT_EQ(session.SessionId(), first);

    manager.DoOnApplicationPause(true);
    m_clock->Advance(120001);
    manager.DoOnApplicationPause(false);
    EXPECT_NE(session.SessionId(), first);
    // The new id is built from the time of the resume, here NOW_MS + 240001, not from the time of
    // the pause.
    EXPECT_EQ(session.SessionId(), BNCore::Encryption::CalculateMD5Hash(
                                       BNCore::VendorID::Get() + std::to_string(m_clock->NowEpochMs())));
}

TEST_F(AnalyticsStreamTest, OutsideTheLiveEnvironmentEventsAreDroppedAtEachFlush) {
    // Set before Start, so the services boot with this environment already chosen.
    engine::PlayerPrefs::SetInt("currentServerEnviroment", 2);  // UAT
    EnableStream(0);
    Start();
    Loaded();
    m_manager->FlushSession();
    StepSeconds(1.0);
    EXPECT_TRUE(StreamPosts().empty());
    // An empty post list alone could also mean that events are still waiting; the empty cache
    // shows they were dropped.
    auto* firehose = dynamic_cast<BNAnalytics::FirehoseProvider*>(m_manager->Providers().front().get());
    ASSERT_NE(firehose, nullptr);
    EXPECT_TRUE(firehose->EventCache().empty());
}

TEST_F(AnalyticsStreamTest, PlayerInstallIsMarkedSentOnlyWhenAProviderTookIt) {
    Start();  // the document has no "firehoseSettings": no providers
    EXPECT_TRUE(m_manager->Providers().empty());
    // The flag stays false because no provider received the event; the first batch test shows the
    // opposite case.
    EXPECT_FALSE(InstallFlag());
}

TEST_F(AnalyticsStreamTest, OpenEventsAreKeptOncePerClassAndKeysRefuseATakenSlot) {
    EnableStream(100);
    BNAnalytics::AnalyticsManager& manager = Start();
    auto first = std::make_shared<BNAnalytics::RewardAdOfferedSchema>();
    manager.AddOpenEvent(first);
    // A second event of the same class does not replace the first, which the lookup below still
    // returns.
    manager.AddOpenEvent(std::make_shared<BNAnalytics::RewardAdOfferedSchema>());
    EXPECT_EQ(manager.GetOpenEvent(typeid(BNAnalytics::RewardAdOfferedSchema)), first);

    BNCore::AnalyticsAccess& analytics = *BNCore::Umbrella::Instance().Analytics();
    EXPECT_EQ(analytics.AddEventWithKey(std::make_shared<BNAnalytics::GenericEvent>("a")), 0);
    // Key 0 is used, so the next one would be 1. With slot 1 filled by this call, the add below is
    // refused with -1 and the event there is not overwritten.
    analytics.GetOrJoinEventWithKey<BNAnalytics::GenericEvent>(1);  // takes the next key's slot
    EXPECT_EQ(analytics.AddEventWithKey(std::make_shared<BNAnalytics::GenericEvent>("b")), -1);
    // A closed event cannot be kept under a key.
    EXPECT_EQ(manager.AddEventWithKey(std::make_shared<BNAnalytics::GameLoadedSchema>(1, true)), -1);
}

TEST_F(AnalyticsStreamTest, TheDebugProviderKeepsTheLastThousandTables) {
    BNAnalytics::DebugProvider provider;
    Boot();
    int announced = 0;
    engine::Subscription heard =
        BNAnalytics::DebugProvider::DebugAnalyticSent.Subscribe([&announced](const auto&) { ++announced; });
    // The events carry boot counts 0 to 1004. Keeping the last 1000 drops 0 to 4, so the oldest
    // one left holds 5.
    for (int i = 0; i < 1005; ++i) {
        BNAnalytics::GameLoadedSchema event(i, true);
        provider.LogEvent(event);
    }
    // Every table is announced, including those that later fall out of the list.
    EXPECT_EQ(announced, 1005);
    ASSERT_EQ(provider.Events().size(), BNAnalytics::DebugProvider::MAX_EVENTS);
    const BNAnalytics::AnalyticValue* oldest = provider.Events().front().Find("game_boot_count");
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(std::get<int32_t>(*oldest), 5);
}

}  // namespace
