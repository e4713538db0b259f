/*
 * Runs the event stream's delivery against a scripted transport and checks which batches are sent
 * again, which are dropped and which reach the cache file. Start enables a stream that posts each
 * table alone, so the install event becomes the first batch with no further call. The script
 * therefore has to be in place before Start, and StepSeconds then lets posts, replies and delays
 * happen. Results are read from the posts, the held count, the crash reporter and a second server
 * object that loads the saved queue.
 */
#include <memory>
#include <string>

#include "backend/queue/QueueItem.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "platform/device/CrashReporter.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequests.h"
#include "settings/analytics/AnalyticsManager.h"
#include "settings/analytics/EventStreamDelivery.h"
#include "settings/analytics/GameLoadedSchema.h"
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

namespace {

class StreamDeliveryTest : public SettingsServicesWorld {
protected:
    void Start() {
        EnableStream(0);
        Boot();
        m_manager = std::make_shared<BNAnalytics::AnalyticsManager>();
        BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(m_manager);
        m_manager->Initialise();  // "player_install" posted alone
    }
    // Fills whichever transport m_script points at, so a test that swaps the transport must do so
    // before calling this.
    void Script(std::initializer_list<engine::ScriptedReply> replies) {
        for (const engine::ScriptedReply& reply : replies) m_script->Answer("POST", EVENTS, reply);
    }
    // Only the failure text is set; the status keeps its default, which delivery sees as 0.
    static engine::ScriptedReply NoConnection() {
        engine::ScriptedReply reply;
        reply.failure = "Could not resolve host";
        return reply;
    }
    // Stream batches the cache file holds, as the next run's client reads them.
    int SavedBatches() {
        auto nextRun = std::make_shared<BNServer::Server>();
        nextRun->Initialise(static_cast<BNServer::Server::IDelegate*>(nullptr));
        int saved = 0;
        // The queue may hold other requests too, so only those addressed to the stream are
        // counted.
        for (const auto& item : nextRun->GetRequestQueue())
            saved += item->request->urlOverride == EVENTS ? 1 : 0;
        return saved;
    }

    std::shared_ptr<BNAnalytics::AnalyticsManager> m_manager;
};

TEST_F(StreamDeliveryTest, ATransientFailureIsSentAgainAfterGrowingDelaysAndKeptOnDisk) {
    // The route's answers are used in order, the last one repeating.
    m_script = std::make_shared<engine::ScriptedTransport>();
    World().Service<engine::WebRequests>().SetScript(m_script);
    Script({Reply(503), NoConnection(), Reply(200)});
    Start();
    StepSeconds(1.0);
    ASSERT_EQ(StreamPosts().size(), 1u);
    EXPECT_EQ(BNAnalytics::EventStreamDelivery::Get().HeldCount(), 1u);
    // Waiting, it is an unfinished request: written with the cache file, it reaches the next run.
    m_server->WriteOutCache(false);
    EXPECT_EQ(SavedBatches(), 1);

    // The checks fall at 5.5, 7, 21 and 23 s of stepped time. The first resend comes between 5.5
    // and 7 s; 15 s more puts the second between 20.5 and 22 s, so 21 s is still quiet and 23 s is
    // not.
    StepSeconds(4.5);
    EXPECT_EQ(StreamPosts().size(), 1u);  // not before 5 s
    StepSeconds(1.5);
    ASSERT_EQ(StreamPosts().size(), 2u);  // status 0 now: held for 15 s
    StepSeconds(14.0);
    EXPECT_EQ(StreamPosts().size(), 2u);
    StepSeconds(2.0);
    ASSERT_EQ(StreamPosts().size(), 3u);
    // A resend carries the same body; the batch is not rebuilt.
    EXPECT_EQ(StreamPosts()[2].body, StreamPosts()[0].body);
    StepSeconds(1.0);
    EXPECT_EQ(BNAnalytics::EventStreamDelivery::Get().HeldCount(), 0u);
    EXPECT_FALSE(LogContains(engine::LogLevel::Error, "EventErrorCallback"));
    EXPECT_TRUE(engine::CrashReporter::Get().Lines().empty());
}

TEST_F(StreamDeliveryTest, AnyOtherFailureDropsTheBatchAndLogsIt) {
    // The first round's batch is the install event from Start, and later rounds add an event to
    // the running manager. Each round has its own transport, so one post is expected each time,
    // while the crash lines add up to three. Even 204 counts as a failure here.
    for (long status : {404L, 204L, 302L}) {
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
        Script({Reply(status)});
        if (!m_manager) {
            Start();
        } else {
            m_manager->AddClosedEvent(
                std::make_shared<BNAnalytics::GameLoadedSchema>(static_cast<int>(status), true));
        }
        StepSeconds(1.0);
        EXPECT_EQ(StreamPosts().size(), 1u) << status;
        // Far longer than the 5 s and 15 s delays, so a batch still held would have been posted
        // again.
        StepSeconds(70.0, 0.25);
        EXPECT_EQ(StreamPosts().size(), 1u) << status;  // never sent again
        EXPECT_EQ(BNAnalytics::EventStreamDelivery::Get().HeldCount(), 0u);
    }
    const auto& lines = engine::CrashReporter::Get().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("EventErrorCallback statusCode: 404, vendorID: ", 0), 0u);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "EventErrorCallback"));
}

TEST_F(StreamDeliveryTest, AtQuitTheLastBatchIsWrittenWithTheCacheFile) {
    Script({NoConnection()});
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    Start();
    // Suspending first keeps the new event from being posted alone; FlushSession then makes the
    // batch that the quit has to save.
    m_manager->AppSuspendHasBegun(true);
    m_manager->AddClosedEvent(std::make_shared<BNAnalytics::GameLoadedSchema>(1, true));
    m_manager->FlushSession();
    m_server->DoOnApplicationQuit();
    BNCore::CoreEvents::SendLowPriorityOnApplicationQuitEvent();
    EXPECT_EQ(SavedBatches(), 2);  // the install's batch and the quit's
}

}  // namespace
