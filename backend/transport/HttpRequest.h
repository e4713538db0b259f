#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/transport/HeaderMap.h"

namespace engine {
class WebRequest;
}

namespace BNServer::HTTP {

class Response;
class ResponseAsyncHandler;

// One HTTP(S) exchange of the backend client, carried out by the engine's web requests (TLS
// verification on, no redirects, the engine's connect and stall time-outs). It knows nothing of the
// backend's protocol: the queue builds method, URL and body and reads the finished exchange's
// status, error text and body text.
//
// Always made with std::make_shared: the exchange keeps the request alive until its completion
// callback has run, which happens once, on the main thread, in a later frame than Send (through
// the ResponseCallbackDispatcher, in completion order).
class Request : public std::enable_shared_from_this<Request> {
public:
    using Callback = std::function<void(Request&)>;

    Request(std::string method, std::string uri);
    Request(std::string method, std::string uri, bool useCache);
    // Body: the table written by JSON::JsonEncode, with "Content-Type: application/json". A table
    // the writer refuses (a non-finite number inside) gives no body.
    Request(std::string method, std::string uri, const JsonTable& data);
    // Body: the UTF-8 bytes of the text, with "Content-Type: application/json".
    Request(std::string method, std::string uri, std::string_view data);
    virtual ~Request();

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    void AddHeader(std::string_view name, std::string_view value) { headers.Add(name, value); }
    void SetHeader(std::string_view name, std::string_view value) { headers.Set(name, value); }
    std::string GetHeader(std::string_view name) const { return headers.Get(name); }
    std::vector<std::string> GetHeaders() const { return headers.All(); }
    std::vector<std::string>& GetHeaders(std::string_view name) { return headers.Values(name); }

    // Starts the exchange; `callback` later runs once on the main thread with this request.
    virtual void Send(Callback callback);

    const std::optional<std::string>& BodyRaw() const { return m_bodyRaw; }

    std::string method = "GET";
    std::string uri;
    std::shared_ptr<Response> response;              // made by Send, before the exchange starts
    std::shared_ptr<engine::WebRequest> webRequest;  // made by Send
    bool useCache = false;
    HeaderMap headers;
    Callback completedCallback;

private:
    friend class ResponseAsyncHandler;

    std::optional<std::string> m_bodyRaw;  // none: the request carries no body
    std::shared_ptr<ResponseAsyncHandler> m_responseHandler;
};

}  // namespace BNServer::HTTP
