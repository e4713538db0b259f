// The backend stand-in's own behaviour: its routes file and its fallback handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "apps/backend-standin/StandinJson.h"
#include "tests/platform/net/NetTestSupport.h"

using namespace std::chrono_literals;

namespace {

TEST(StandinRoutes, ParsesRoutesAndNamesTheFault) {
    const auto routes = standin::ParseRoutes(R"({"routes": [
        {"method": "GET", "path": "/ping"},
        {"method": "POST", "path": "/v1/x", "status": 201, "headers": {"Content-Type": "application/json"},
         "body": "{}", "delay_ms": 5, "stall": true}]})");
    ASSERT_EQ(routes.size(), 2u);
    // The first route gives no status, so this is the default.
    EXPECT_EQ(routes[0].reply.status, 200);
    EXPECT_EQ(routes[1].method, "POST");
    EXPECT_EQ(routes[1].reply.status, 201);
    EXPECT_EQ(routes[1].reply.headers.at(0).second, "application/json");
    EXPECT_EQ(routes[1].reply.delay, 5ms);
    EXPECT_TRUE(routes[1].reply.stall);

    // Each faulty text is paired with a fragment its message must hold, such as the index
    // routes[0] or the name of the wrong field.
    const std::pair<const char*, const char*> bad[] = {
        {"not json", "not JSON"},
        {R"({"routes": {}})", "\"routes\" array"},
        {R"({"routes": [{"path": "/x"}]})", "routes[0]: \"method\""},
        {R"({"routes": [{"method": "GET", "path": "/x", "status": 7}]})", "\"status\" must be 100 to 599"},
        {R"({"routes": [{"method": "GET", "path": "/x", "headers": {"A": 1}}]})", "header \"A\""},
        {R"({"routes": [{"method": "GET", "path": "/x", "delay_ms": -1}]})", "\"delay_ms\""},
    };
    for (const auto& [text, message] : bad) {
        try {
            standin::ParseRoutes(text);
            // Reached only when nothing was thrown: an accepted fault is reported and the loop
            // goes on to the next text.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(NetWorld, StandinHandlerAnswersUnroutedRequestsAndRecordsThem) {
    standin::BackendStandin server;
    server.SetHandler([](const standin::RecordedRequest& r) -> std::optional<standin::Reply> {
        // An empty optional declines the request, which then gets the server's own 404, as /other
        // does.
        if (r.path != "/echo") return std::nullopt;
        return standin::Reply{200, {{"Content-Type", "application/json"}}, r.query, 0ms, false};
    });
    server.Start();
    auto echo = engine::WebRequest::Get(server.BaseUrl() + "/echo?a=1&b=%2B");
    auto other = engine::WebRequest::Get(server.BaseUrl() + "/other");
    echo->Send();
    other->Send();
    ASSERT_TRUE(StepUntil([&] { return echo->IsDone() && other->IsDone(); }));
    // The query comes back still escaped: %2B was not turned into a plus sign on the way.
    EXPECT_EQ(echo->Text(), "a=1&b=%2B");
    EXPECT_EQ(echo->ResponseHeader("Content-Type"), "application/json");
    EXPECT_EQ(other->Status(), 404);
    EXPECT_EQ(server.RequestCount(), 2u);
    // Both requests are in flight together, so either may be recorded first; both are GETs, so the
    // check holds in either order.
    EXPECT_NE(standin::RequestToJson(server.Requests().at(0)).find("\"method\":\"GET\""), std::string::npos);
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
}

}  // namespace
