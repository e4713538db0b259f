// Web requests over real sockets against the local stand-in (HTTPS with verification on, and HTTP).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "apps/backend-standin/BackendStandin.h"
#include "platform/net/UrlEscape.h"
#include "tests/platform/net/NetTestSupport.h"

using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

class HttpsRequests : public NetWorld {
protected:
    HttpsRequests() : m_server(ServerCertificate().cert, ServerCertificate().key) {
        m_server.Start();
        Net().SetCaFile(ServerCertificate().cert);
    }
    // Expects a path with its leading slash and a query the caller has already escaped.
    std::string Url(const std::string& pathAndQuery) const { return m_server.BaseUrl() + pathAndQuery; }

    standin::BackendStandin m_server;
};

TEST_F(HttpsRequests, GetWithHeadersAndQueryCompletesOnlyInThePump) {
    m_server.Route(
        "GET", "/v1/hello",
        {200, {{"Content-Type", "application/json"}, {"X-Trace", "t-1"}}, "{\"ok\":true}", 0ms, false});
    auto request = WebRequest::Get(Url("/v1/hello?name=" + engine::UrlEscape("a b+c")));
    request->SetHeader("X-Token", "first");
    // The same name in other letter case replaces the first value instead of adding a second
    // header.
    request->SetHeader("x-token", "second");
    request->Send();

    // Nothing moves outside the pump: no connection is even made before the first frame.
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(m_server.RequestCount(), 0u);

    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "{\"ok\":true}");
    EXPECT_EQ(request->ResponseHeader("x-trace"), "t-1");
    // {"ok":true} is 11 bytes long.
    EXPECT_EQ(request->ContentLength(), 11);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);

    const auto recorded = m_server.Requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, "GET");
    EXPECT_EQ(recorded[0].path, "/v1/hello");
    // The server records the query undecoded, so this shows what was sent: the space of "a b+c" as
    // a plus sign and its plus as %2B.
    EXPECT_EQ(recorded[0].query, "name=a+b%2Bc");
    EXPECT_EQ(recorded[0].Header("X-Token"), "second");
    int tokens = 0;
    // Header() gives back one value and could hide a duplicate, so the matching names are counted:
    // each match adds 1.
    for (const auto& header : recorded[0].headers)
        tokens += engine::HttpHeaders::SameName(header.first, "x-token");
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(recorded[0].Header("Content-Type"), "") << "a request without a body has no content type";
}

TEST_F(HttpsRequests, PostSendsItsBodyAndHeaders) {
    m_server.Route("POST", "/v1/events", {201, {}, "created", 0ms, false});
    // Seven bytes of JSON, a zero byte and \xff make 9. The explicit length keeps the zero, and
    // the comparison below shows the body is sent as raw bytes, not as text.
    const std::string body("{\"n\":1}\0\xff", 9);
    auto request = WebRequest::Post(Url("/v1/events"));
    request->SetHeader("Content-Type", "application/json");
    request->SetHeader("Authorization", "Bearer abc");
    request->SetBody(body);
    request->Send();
    ASSERT_TRUE(StepUntilDone(*request));

    EXPECT_EQ(request->Status(), 201);
    EXPECT_EQ(request->Text(), "created");
    EXPECT_EQ(request->UploadProgress(), 1.0f);
    const auto recorded = m_server.Requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].body, body);
    EXPECT_EQ(recorded[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(recorded[0].Header("Authorization"), "Bearer abc");
    EXPECT_EQ(recorded[0].Header("Content-Length"), "9");
    // With an Expect header the client could hold the body back until the server replied with 100
    // Continue.
    EXPECT_EQ(recorded[0].Header("Expect"), "");
}

TEST_F(HttpsRequests, PutAndHeadUseTheirMethods) {
    // Both routes share one path, so the method has to take part in choosing the route.
    m_server.Route("PUT", "/item", {204, {}, "", 0ms, false});
    m_server.Route("HEAD", "/item", {200, {{"X-Size", "42"}}, "", 0ms, false});
    auto put = WebRequest::Put(Url("/item"));
    put->SetBody("value");
    auto head = WebRequest::Head(Url("/item"));
    put->Send();
    head->Send();
    ASSERT_TRUE(StepUntil([&] { return put->IsDone() && head->IsDone(); }));

    EXPECT_EQ(put->Status(), 204);
    EXPECT_EQ(head->Status(), 200);
    EXPECT_EQ(head->ResponseHeader("X-Size"), "42");
    // A HEAD answer ends after its headers, so the request must complete without waiting for a
    // body.
    EXPECT_TRUE(head->Body().empty());
    const auto recorded = m_server.Requests();
    ASSERT_EQ(recorded.size(), 2u);
    // The two requests run side by side and may arrive in either order, so the PUT is found by its
    // method, not by its position.
    for (const auto& r : recorded) {
        EXPECT_EQ(r.path, "/item");
        if (r.method == "PUT") {
            EXPECT_EQ(r.body, "value");
        }
    }
}

TEST_F(HttpsRequests, ErrorStatusSetsErrorTextAndKeepsTheAnswer) {
    auto request = WebRequest::Get(Url("/missing"));
    request->Send();
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->Status(), 404);
    // The error text comes from the status alone; the server's own explanation stays readable as
    // the body.
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Text(), "no route for GET /missing");
}

TEST_F(HttpsRequests, RedirectIsAnAnswerNotFollowed) {
    m_server.Route("GET", "/old", {302, {{"Location", "/new"}}, "", 0ms, false});
    m_server.Route("GET", "/new", {200, {}, "new", 0ms, false});
    auto request = WebRequest::Get(Url("/old"));
    request->Send();
    ASSERT_TRUE(StepUntilDone(*request));
    // Extra frames after completion give a followed redirect time to reach the server; the count
    // of 1 below then shows that /new was not requested.
    Step(3);
    EXPECT_EQ(request->Status(), 302);
    // Unlike a 404, a 302 is not treated as an error, so the caller has to look at the status and
    // the Location header.
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseHeader("location"), "/new");
    EXPECT_EQ(m_server.RequestCount(), 1u);
}

// The certificate is right for the host but not trusted: no CA file (the system's authorities do
// not know it) or an unrelated one.
TEST_F(HttpsRequests, UntrustedCertificateFailsWithStatusZero) {
    for (const std::string& ca : {std::string(), OtherCertificate().cert}) {
        SCOPED_TRACE(ca.empty() ? "system authorities" : "another certificate");
        // Replaces the certificate set by the fixture, with which the connection would succeed.
        Net().SetCaFile(ca);
        auto request = WebRequest::Get(Url("/v1/hello"));
        request->Send();
        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_EQ(request->Status(), 0);
        EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Body().empty());
    }
    // Verification fails during the TLS handshake, before an HTTP request is sent, so the server
    // has nothing to record.
    EXPECT_EQ(m_server.RequestCount(), 0u);
}

TEST_F(HttpsRequests, StalledServerTimesOut) {
    m_server.Route("GET", "/stall", {200, {}, "", 0ms, true});
    struct Case {
        const char* name;
        bool lowSpeed;
        const char* error;
    };
    for (const Case& c :
         {Case{"low speed", true, "too slow"}, Case{"request time-out", false, "timed out"}}) {
        SCOPED_TRACE(c.name);
        // Just one limit is at work in each case: the first uses a 100 ms low-speed window, the
        // second passes 0ms here and relies on the request's own time-out. The two error texts
        // show which limit ended the request.
        Net().SetLowSpeedLimit(1, c.lowSpeed ? 100ms : 0ms);
        auto request = WebRequest::Get(Url("/stall"));
        if (!c.lowSpeed) request->SetTimeout(0.1);
        request->Send();
        // Bounds the wait, so a limit that does not fire fails the test instead of hanging it.
        ASSERT_TRUE(StepUntilDone(*request, 2000ms));
        EXPECT_EQ(request->Status(), 0);
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
    }
}

TEST_F(HttpsRequests, AbortCompletesOnceInTheNextPump) {
    m_server.Route("GET", "/stall", {200, {}, "", 0ms, true});
    m_server.Route("GET", "/quick", {200, {}, "done", 0ms, false});
    auto stalled = WebRequest::Get(Url("/stall"));
    auto quick = WebRequest::Get(Url("/quick"));
    stalled->Send();
    quick->Send();
    // Waiting for a count of 2 makes sure the stalled request has reached the server, so the abort
    // hits a transfer in progress and not one that has yet to connect.
    ASSERT_TRUE(StepUntil([&] { return quick->IsDone() && m_server.RequestCount() == 2; }));

    stalled->Abort();
    quick->Abort();  // already done: nothing changes
    EXPECT_FALSE(stalled->IsDone());
    Step();
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_EQ(stalled->Status(), 0);
    EXPECT_EQ(stalled->Error(), "Request aborted");
    // Aborting a finished request must not overwrite its result with the abort error.
    EXPECT_EQ(quick->Status(), 200);
    EXPECT_EQ(quick->Text(), "done");
    // After the pump, neither the finished nor the aborted request is still held as running.
    EXPECT_EQ(Net().Running(), 0u);
}

TEST_F(NetWorld, RefusedConnectionFailsWithStatusZero) {
    // A bound socket that does not listen: connections to its port are refused.
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    // Zeroed, so the port is 0 and bind picks a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Reads back the port that bind chose; it is in network byte order, hence the ntohs below.
    getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);

    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    request->Send();
    const bool done = StepUntilDone(*request);
    // The socket stays open until the request has ended, so that no other program can take the
    // port meanwhile. It is closed before the ASSERT, which would return early and leak it.
    close(sock);
    ASSERT_TRUE(done);
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(NetWorld, PlainHttpWorks) {
    // Made without a certificate, the server speaks plain HTTP, so no CA file is needed.
    standin::BackendStandin server;
    server.Start();
    // Routes may be added while the server is already running, as the tests above do too.
    server.Route("GET", "/ping", {200, {}, "pong", 0ms, false});
    auto request = WebRequest::Get(server.BaseUrl() + "/ping");
    request->Send();
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "pong");
}

}  // namespace
