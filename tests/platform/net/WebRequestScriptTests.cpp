// Web requests answered by the scripted transport (no sockets), and the request API's bad input.
#include "platform/engine/Error.h"
#include "platform/net/ScriptedTransport.h"
#include "tests/platform/net/NetTestSupport.h"

using engine::ScriptedReply;
using engine::WebRequest;

namespace {

// Drives the request API with a scripted transport in place of sockets, so that each outcome falls
// on an exact frame. The helper here builds a reply that arrives after the given number of frames,
// one by default. The fixture puts one transport into the world's WebRequests service; a test adds
// replies to it, sends requests and steps frames, and the requests complete during a step. The
// last test covers refused input and sets its own script just before its one successful Send.
ScriptedReply Reply(long status, std::string body, int frames = 1) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.frames = frames;
    return reply;
}

class ScriptedRequests : public NetWorld {
protected:
    // The script is in place before a test body runs, so these tests cannot send to a real host by
    // mistake.
    ScriptedRequests() : m_script(std::make_shared<engine::ScriptedTransport>()) {
        Net().SetScript(m_script);
    }
    std::shared_ptr<engine::ScriptedTransport> m_script;
};

TEST_F(ScriptedRequests, AnswerArrivesInThePumpAfterItsFrames) {
    ScriptedReply reply = Reply(200, "hello", 3);
    reply.headers.Set("Content-Length", "5");
    m_script->Answer("POST", "https://api.test/v1/run", reply);
    auto request = WebRequest::Post("https://api.test/v1/run?x=1");
    request->SetHeader("X-Key", "k");
    request->SetBody("payload");
    request->Send();

    // Send hands the request to the transport at once, before a frame is stepped; only the answer
    // waits for the pump.
    ASSERT_EQ(m_script->Requests().size(), 1u);
    // The answer was registered without a query, yet it serves this URL, while the recorded URL
    // keeps its ?x=1.
    EXPECT_EQ(m_script->Requests()[0].url, "https://api.test/v1/run?x=1");
    EXPECT_EQ(m_script->Requests()[0].headers.Get("x-key"), "k");
    EXPECT_EQ(m_script->Requests()[0].body, "payload");
    // With 3 frames set, two steps leave the request running with status 0 and the third completes
    // it.
    Step(2);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Status(), 0);
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "hello");
    EXPECT_EQ(request->ContentLength(), 5);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

TEST_F(ScriptedRequests, TextReplacesIllFormedUtf8ButBodyKeepsTheBytes) {
    const std::string bytes = "caf\xC3\xA9 \xFF \xE2\x82";  // é, a stray byte, a cut-off sequence
    m_script->Answer("GET", "https://api.test/t", Reply(200, bytes));
    auto request = WebRequest::Get("https://api.test/t");
    request->Send();
    Step();
    EXPECT_EQ(request->Body(), bytes);
    // The valid é is kept, the stray \xFF becomes one U+FFFD (EF BF BD), and the cut-off pair E2
    // 82 becomes a single U+FFFD, not one for each byte.
    EXPECT_EQ(request->Text(), "caf\xC3\xA9 \xEF\xBF\xBD \xEF\xBF\xBD");
}

TEST_F(ScriptedRequests, RepliesOfARouteAreUsedInOrderAndTheLastRepeats) {
    m_script->Answer("GET", "https://api.test/state", Reply(503, "busy"));
    m_script->Answer("GET", "https://api.test/state", Reply(200, "ok"));
    std::vector<std::pair<long, std::string>> seen;
    // Three requests against two replies: the third finds no new one and gets the last, 200,
    // again.
    for (int i = 0; i < 3; ++i) {
        auto request = WebRequest::Get("https://api.test/state");
        request->Send();
        Step();
        ASSERT_TRUE(request->IsDone());
        seen.emplace_back(request->Status(), request->Error());
    }
    // A 503 is still an answer, so its status is kept and the error text is made from it; a 200
    // leaves the error empty.
    const std::vector<std::pair<long, std::string>> expected = {{503, "HTTP 503"}, {200, ""}, {200, ""}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptedRequests, FailuresAndUnmatchedRequestsGiveStatusZero) {
    ScriptedReply offline = Reply(200, "ignored");
    // A failure text outweighs the rest of the reply: neither the 200 nor the body "ignored"
    // reaches the request.
    offline.failure = "Could not resolve host: api.test";
    m_script->Answer("GET", "https://api.test/a", offline);
    auto failed = WebRequest::Get("https://api.test/a");
    auto unmatched = WebRequest::Get("https://api.test/b");
    failed->Send();
    unmatched->Send();
    Step();
    ASSERT_TRUE(failed->IsDone() && unmatched->IsDone());
    EXPECT_EQ(failed->Status(), 0);
    EXPECT_EQ(failed->Error(), "Could not resolve host: api.test");
    EXPECT_TRUE(failed->Body().empty());
    EXPECT_EQ(unmatched->Status(), 0);
    // A request without an answer fails in the pump like a network error, instead of throwing from
    // Send, and its message names the method and URL.
    EXPECT_EQ(unmatched->Error(), "no scripted answer for GET https://api.test/b");

    // With a handler set, an unmatched request is answered by it instead of failing.
    m_script->SetHandler([](const engine::ScriptedRequest& r) { return Reply(200, "handled " + r.url); });
    auto handled = WebRequest::Get("https://api.test/c");
    handled->Send();
    Step();
    EXPECT_EQ(handled->Text(), "handled https://api.test/c");
}

TEST_F(ScriptedRequests, AbortAndWorldEndCompleteRunningRequests) {
    // 100 frames is far more than this test steps, so only the abort and the shutdown can complete
    // these requests.
    m_script->Answer("GET", "https://api.test/slow", Reply(200, "late", 100));
    auto aborted = WebRequest::Get("https://api.test/slow");
    auto orphan = WebRequest::Get("https://api.test/slow");
    aborted->Send();
    orphan->Send();
    aborted->Abort();
    // Abort does not complete the request on the spot; that happens in the next pump, where other
    // completions happen too.
    EXPECT_FALSE(aborted->IsDone());
    Step();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_FALSE(orphan->IsDone());

    // The request outlives the world's run, and no pump will come again, so shutdown has to
    // complete it or code waiting on IsDone() would wait for ever.
    World().Shutdown();
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_EQ(orphan->Status(), 0);
    EXPECT_FALSE(orphan->Error().empty());
}

TEST_F(NetWorld, BadInputIsRefused) {
    for (const char* url : {"ftp://host/x", "file:///etc/passwd", "javascript:alert(1)", "https://",
                            "http:///x", "http://a b/", "http://host/\n", "", "/relative"}) {
        EXPECT_THROW(WebRequest::Get(url), engine::Error) << url;
    }
    EXPECT_NO_THROW(WebRequest::Get("HTTPS://Host.Test/Path?q=1"));
    EXPECT_THROW(WebRequest::Create("GE T", "https://h/"), engine::Error);

    auto request = WebRequest::Get("https://h/");
    EXPECT_THROW(request->SetHeader("Bad Name", "v"), engine::Error);
    // A line break inside a value would end the header, and "Injected: 1" would go out as a header
    // of its own.
    EXPECT_THROW(request->SetHeader("X-Ok", "a\r\nInjected: 1"), engine::Error);
    EXPECT_THROW(request->SetTimeout(-1.0), engine::Error);

    auto head = WebRequest::Head("https://h/");
    // Setting a body on a HEAD request is accepted; the refusal comes from Send.
    head->SetBody("x");
    EXPECT_THROW(head->Send(), engine::Error);

    Net().SetScript(std::make_shared<engine::ScriptedTransport>());
    // The refused setters above left the request unsent and usable. From this Send on it is fixed:
    // a second Send, a body or a header throws, even though no frame has run yet.
    request->Send();
    EXPECT_THROW(request->Send(), engine::Error);
    EXPECT_THROW(request->SetBody("late"), engine::Error);
    EXPECT_THROW(request->SetHeader("X-Late", "v"), engine::Error);
    // A missing file is reported when it is set, not later by the first HTTPS request.
    EXPECT_THROW(Net().SetCaFile(DataDir() + "/no-such-ca.pem"), engine::Error);
}

}  // namespace
