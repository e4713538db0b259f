#include "platform/net/ScriptedTransport.h"

namespace engine {

void ScriptedTransport::Answer(std::string_view method, std::string_view url, ScriptedReply reply) {
    Route* route = nullptr;
    for (Route& r : m_routes) {
        if (r.method == method && r.url == url) route = &r;
    }
    if (!route) route = &m_routes.emplace_back(Route{std::string(method), std::string(url), {}});
    route->replies.push_back(std::move(reply));
}

ScriptedTransport::Route* ScriptedTransport::Find(std::string_view method, std::string_view url) {
    for (Route& r : m_routes) {
        if (r.method == method && r.url == url) return &r;
    }
    return nullptr;
}

ScriptedReply ScriptedTransport::Take(ScriptedRequest request) {
    m_requests.push_back(request);
    const std::string_view url = request.url;
    Route* route = Find(request.method, url);
    if (!route) route = Find(request.method, url.substr(0, url.find('?')));
    if (route) {
        ScriptedReply reply = route->replies.front();
        if (route->replies.size() > 1) route->replies.pop_front();
        return reply;
    }
    if (m_handler) return m_handler(m_requests.back());
    ScriptedReply failure;
    failure.status = 0;
    failure.failure = "no scripted answer for " + request.method + " " + request.url;
    return failure;
}

}  // namespace engine
