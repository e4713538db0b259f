#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpHeaders.h"

namespace engine {

// One answer of the scripted transport.
struct ScriptedReply {
    long status = 200;
    HttpHeaders headers;
    std::string body;
    // Non-empty: a transport failure with this text (the request ends with status 0).
    std::string failure;
    // Pumps until the request completes (at least 1: never inside Send).
    int frames = 1;
};

// A request as the scripted transport saw it when it was sent.
struct ScriptedRequest {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
};

// Answers web requests without sockets (installed with WebRequests::SetScript). Routes match the
// method and the whole URL, or else the URL without its query; the answers given for one route are
// used in order and the last one repeats. A request no route matches goes to the handler when one
// is set, else it fails with status 0 and an error naming it. Main thread only.
class ScriptedTransport {
public:
    using Handler = std::function<ScriptedReply(const ScriptedRequest&)>;

    void Answer(std::string_view method, std::string_view url, ScriptedReply reply);
    void SetHandler(Handler handler) { m_handler = std::move(handler); }

    // Records the request and chooses its answer (WebRequests calls this when a request is sent).
    ScriptedReply Take(ScriptedRequest request);
    const std::vector<ScriptedRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    struct Route {
        std::string method;
        std::string url;
        std::deque<ScriptedReply> replies;
    };
    Route* Find(std::string_view method, std::string_view url);

    std::vector<Route> m_routes;
    Handler m_handler;
    std::vector<ScriptedRequest> m_requests;
};

}  // namespace engine
