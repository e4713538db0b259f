// URL escaping, opening URLs, reachability and the thread-safe queue.
#include <gtest/gtest.h>

#include <thread>

#include "platform/net/ConcurrentQueue.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlEscape.h"
#include "platform/net/UrlOpener.h"
#include "tests/support/TestWorld.h"

namespace {

// Exercises URL escaping, the URL opener, the reachability state and the concurrent queue without
// sending a web request. Escaping and the queue stand alone, while the opener is a service of a
// TestWorld, whose log shows why a URL was refused. The opener is either headless, where it
// records accepted URLs, or given a program name to launch, so no browser starts. The queue is
// shared by four producer threads and the test thread, and the producers are joined before the
// totals are checked.
TEST(UrlEscape, EscapesEveryByteButUnreservedAndSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-_.", "AZaz09-_."},
        {"a b", "a+b"},
        {"+", "%2B"},
        {"a+b c", "a%2Bb+c"},
        {"~*'()!", "%7E%2A%27%28%29%21"},
        {"/?&=#%", "%2F%3F%26%3D%23%25"},
        {"\xC3\xA9", "%C3%A9"},                // é
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // an emoji, outside the basic plane
        {"\n\t", "%0A%09"},
        {"\xFF", "%FF"},  // not UTF-8: still byte by byte
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(engine::UrlEscape(text), escaped) << text;
    // The explicit length 3 keeps the embedded zero byte; built from the bare literal, the string
    // would end after "a" and the %00 case would go untested.
    EXPECT_EQ(engine::UrlEscape(std::string("a\0b", 3)), "a%00b");
}

class OpenUrl : public TestWorld {
protected:
    engine::UrlOpener& Opener() { return World().Service<engine::UrlOpener>(); }
};

TEST_F(OpenUrl, OnlyHttpAndHttpsAreAccepted) {
    Opener().SetHeadless(true);
    for (const char* url : {"ftp://host/file", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c",
                            "https://host/a b", "", "-https://host"}) {
        // Cleared for each URL, so that each refusal has to log its own error; otherwise the first
        // message would satisfy the later checks.
        ClearLog();
        EXPECT_FALSE(engine::UrlOpener::OpenUrl(url)) << url;
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, "only http and https")) << url;
    }
    EXPECT_TRUE(engine::UrlOpener::OpenUrl("https://example.test/privacy"));
    EXPECT_TRUE(engine::UrlOpener::OpenUrl("HTTP://example.test/store?id=1"));
    // Accepted URLs are kept exactly as given and in call order: the upper-case scheme stays, and
    // none of the seven refused URLs appears.
    const std::vector<std::string> expected = {"https://example.test/privacy",
                                               "HTTP://example.test/store?id=1"};
    EXPECT_EQ(Opener().Recorded(), expected);
}

TEST_F(OpenUrl, LaunchesTheOpenerAndRefusesAMissingOne) {
    Opener().SetProgram("true");  // stands in for the browser opener, exits at once
    EXPECT_TRUE(Opener().Open("https://example.test/"));
    EXPECT_TRUE(Opener().Recorded().empty());

    Opener().SetProgram("rh-no-such-opener-program");
    EXPECT_FALSE(Opener().Open("https://example.test/"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "cannot launch rh-no-such-opener-program"));
}

TEST_F(OpenUrl, ReachabilityIsHeldStateReachableByDefault) {
    EXPECT_TRUE(engine::Reachability::IsReachable());
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(engine::Reachability::IsReachable());
    EXPECT_EQ(engine::Reachability::Internet(), engine::NetworkReachability::NotReachable);
    // Carrier data counts as reachable too; Internet() is what tells the kinds apart.
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(engine::Reachability::IsReachable());
}

TEST(ConcurrentQueue, KeepsEachProducersOrderAndLosesNothing) {
    constexpr int PRODUCERS = 4;
    constexpr int EACH = 2000;
    engine::ConcurrentQueue<std::pair<int, int>> queue;
    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p) {
        producers.emplace_back([&queue, p] {
            // Each value carries its producer and index, so order can be checked per producer
            // however the threads interleave.
            for (int i = 0; i < EACH; ++i) queue.Push({p, i});
        });
    }
    // The main thread takes values while the producers still push.
    std::vector<std::pair<int, int>> received;
    std::pair<int, int> one;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a lost value into a failed size check instead of an endless loop.
    while (received.size() < PRODUCERS * EACH && std::chrono::steady_clock::now() < deadline) {
        if (queue.TryPop(one)) received.push_back(one);
        queue.DrainTo(received);
    }
    // Joined before the ASSERT below, which returns from the test on failure: destroying a thread
    // that is still joinable ends the process.
    for (std::thread& t : producers) t.join();

    ASSERT_EQ(received.size(), static_cast<size_t>(PRODUCERS * EACH));
    std::vector<int> next(PRODUCERS, 0);
    // next[p] is the index due from producer p. The values {0,0}, {1,0}, {0,1} pass, but {0,0},
    // {0,2} fail because next[0] is 1.
    for (const auto& [producer, index] : received) EXPECT_EQ(index, next[producer]++);
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(queue.TryPop(one));
}

}  // namespace
