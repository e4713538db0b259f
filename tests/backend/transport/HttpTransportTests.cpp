// The backend client's HTTP transport over the engine's scripted transport (no sockets).
#include <memory>
#include <string>
#include <vector>

#include "backend/transport/HttpRequest.h"
#include "backend/transport/HttpResponse.h"
#include "backend/transport/ResponseCallbackDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/ScriptedTransport.h"
#include "platform/net/WebRequests.h"
#include "tests/support/TestWorld.h"

namespace {

using BNServer::HTTP::Request;
using BNServer::HTTP::ResponseCallbackDispatcher;

// frames is the number of frames the scripted reply takes before it completes, one by default.
engine::ScriptedReply Reply(long status, std::string body, int frames = 1) {
    engine::ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.frames = frames;
    return reply;
}

class HttpTransport : public TestWorld {
protected:
    // The script replaces the real transport before any test sends. The fixture keeps its own
    // pointer to add answers and to read what was sent.
    HttpTransport() : m_script(std::make_shared<engine::ScriptedTransport>()) {
        World().Service<engine::WebRequests>().SetScript(m_script);
    }
    // Sends and records the order in which completions arrive.
    void Send(const std::shared_ptr<Request>& request, const std::string& name) {
        // The name is captured by value because the completion runs in a later Step, long after
        // this call has returned.
        request->Send([this, name](Request&) { m_completed.push_back(name); });
    }

    std::shared_ptr<engine::ScriptedTransport> m_script;
    std::vector<std::string> m_completed;
};

TEST_F(HttpTransport, BodiesAndContentTypeFollowTheConstructor) {
    m_script->Answer("GET", "https://api.test/a", Reply(200, "{}"));
    m_script->Answer("POST", "https://api.test/b", Reply(201, "made"));
    auto bare = std::make_shared<Request>("GET", "https://api.test/a");
    BNServer::JsonTable data;
    data.Set("a", BNServer::JsonValue(1));
    data.Set("b", BNServer::JsonValue("x"));
    auto table = std::make_shared<Request>("POST", "https://api.test/b", data);
    Send(bare, "bare");
    Send(table, "table");

    // Requests are recorded as they are sent, so they can be read before a single frame has
    // passed.
    const auto& sent = m_script->Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, "");
    EXPECT_FALSE(sent[0].headers.Has("content-type"));
    // Giving a table to the constructor is enough to get a JSON body and its content type. The
    // request without a table has neither.
    EXPECT_EQ(sent[1].body, "{\"a\":1, \"b\":\"x\"}");
    EXPECT_EQ(sent[1].headers.Get("Content-Type"), "application/json");

    Step(2);
    EXPECT_EQ(table->response->Status(), 201);
    EXPECT_EQ(table->response->Text(), "made");
    // A 201 also reads "OK": the message tells success from failure and is not the reason phrase
    // of the status.
    EXPECT_EQ(table->response->Message(), "OK");
}

TEST_F(HttpTransport, HeaderNamesAreLowerCasedAndTrimmedAndTheLastValueIsSent) {
    Request request("GET", "https://api.test/h");
    // Spaces around both name and value are removed, and the name is lower-cased, so later lookups
    // work in whatever case they use.
    request.AddHeader("  Content-Type ", " application/json ");
    EXPECT_EQ(request.GetHeaders(), std::vector<std::string>{"content-type: application/json"});
    EXPECT_EQ(request.GetHeader("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(request.GetHeader("x-none"), "");
    // Asking for an unknown name gives an empty list, and the check below makes sure that asking
    // did not add a header line.
    EXPECT_TRUE(request.GetHeaders("x-none").empty());
    EXPECT_EQ(request.GetHeaders().size(), 1u) << "an empty stored list adds no line";

    m_script->Answer("GET", "https://api.test/h", Reply(200, ""));
    auto twice = std::make_shared<Request>("GET", "https://api.test/h");
    // Both spellings lead to the same header. The values collect under it, and the last one goes
    // out.
    twice->AddHeader("X-Key", "first");
    twice->AddHeader("x-key", "second");
    Send(twice, "twice");
    EXPECT_EQ(m_script->Requests().back().headers.Get("x-key"), "second");
}

TEST_F(HttpTransport, CompletionsRunInCompletionOrderNeverInsideSend) {
    // "slow" is sent first but needs three frames. "fast" and "same" both finish in the first
    // frame and keep the order in which they were sent.
    m_script->Answer("GET", "https://api.test/slow", Reply(200, "s", 3));
    m_script->Answer("GET", "https://api.test/fast", Reply(200, "f", 1));
    m_script->Answer("GET", "https://api.test/same", Reply(200, "m", 1));
    Send(std::make_shared<Request>("GET", "https://api.test/slow"), "slow");
    Send(std::make_shared<Request>("GET", "https://api.test/fast"), "fast");
    Send(std::make_shared<Request>("GET", "https://api.test/same"), "same");
    // Nothing may complete inside Send, so a caller can finish its own setup before the callback
    // runs.
    EXPECT_TRUE(m_completed.empty());
    Step(5);
    EXPECT_EQ(m_completed, (std::vector<std::string>{"fast", "same", "slow"}));
}

TEST_F(HttpTransport, TransportFailuresCompleteWithStatusZeroAndTheErrorText) {
    engine::ScriptedReply refused;
    // A scripted failure stands for a connection that never produced an HTTP answer.
    refused.failure = "Could not connect to server";
    m_script->Answer("GET", "https://api.test/down", refused);
    m_script->Answer("GET", "https://api.test/missing", Reply(404, "{\"message\":\"no\"}"));
    auto down = std::make_shared<Request>("GET", "https://api.test/down");
    auto missing = std::make_shared<Request>("GET", "https://api.test/missing");
    // This address has no scripted answer. It is turned down for its scheme, yet must still report
    // through the same delayed completion.
    auto malformed = std::make_shared<Request>("GET", "ftp://api.test/x");
    Send(down, "down");
    Send(missing, "missing");
    Send(malformed, "malformed");
    EXPECT_TRUE(m_completed.empty()) << "even an address refused at once completes later";
    Step(3);
    // The checks below read the responses, so the test stops here unless all three requests have
    // completed.
    ASSERT_EQ(m_completed.size(), 3u);
    EXPECT_EQ(down->response->Status(), 0);
    EXPECT_EQ(down->response->Text(), "");
    EXPECT_EQ(down->response->Message(), "Could not connect to server");
    EXPECT_EQ(missing->response->Status(), 404);
    // An HTTP error differs from a transport failure: the status is kept, the message is built
    // from it, and the body stays readable.
    EXPECT_EQ(missing->response->Message(), "HTTP 404");
    EXPECT_EQ(missing->response->Text(), "{\"message\":\"no\"}");
    EXPECT_EQ(malformed->response->Status(), 0);
    EXPECT_NE(malformed->response->Message(), "OK");
}

TEST_F(HttpTransport, ADestroyedDispatcherIsRemadeAndDropsWhatItHeld) {
    m_script->Answer("GET", "https://api.test/a", Reply(200, "a"));
    ResponseCallbackDispatcher* first = ResponseCallbackDispatcher::Singleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "HTTPResponseCallbackDispatcher");
    auto held = std::make_shared<Request>("GET", "https://api.test/a");
    held->completedCallback = [this](Request&) { m_completed.push_back("held"); };
    // Queued directly, without Send. The dispatcher is destroyed before any Step, so the callback
    // has had no chance to run.
    first->Enqueue(held);
    engine::Object::DestroyImmediate(first->GetGameObject());

    // Asking again after the destruction makes a new dispatcher. The old queue is not carried
    // over, so only "fresh" completes below.
    ResponseCallbackDispatcher* second = ResponseCallbackDispatcher::Singleton();
    ASSERT_NE(second, nullptr);
    Send(std::make_shared<Request>("GET", "https://api.test/a"), "fresh");
    Step(3);
    EXPECT_EQ(m_completed, std::vector<std::string>{"fresh"});
}

}  // namespace
