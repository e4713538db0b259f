/*
 * Builds a request and starts its exchange. The constructors fix method, address and optional
 * body; sending then creates the response, copies body and headers into an engine request, and
 * hands over to the async handler. Its completion function queues the request on the dispatcher,
 * if one exists. A failed start takes the same route, so callers have a single completion path.
 */
#include "backend/transport/HttpRequest.h"

#include <utility>

#include "backend/json/JSON.h"
#include "backend/transport/HttpResponse.h"
#include "backend/transport/ResponseAsyncHandler.h"
#include "backend/transport/ResponseCallbackDispatcher.h"
#include "platform/engine/Error.h"
#include "platform/net/WebRequest.h"

namespace BNServer::HTTP {
namespace {
constexpr const char* JSON_CONTENT_TYPE = "application/json";
}

Request::Request(std::string method, std::string uri) : method(std::move(method)), uri(std::move(uri)) {}

Request::Request(std::string method, std::string uri, bool useCache)
    : method(std::move(method)), uri(std::move(uri)), useCache(useCache) {}

Request::Request(std::string method, std::string uri, const JsonTable& data)
    : method(std::move(method)), uri(std::move(uri)) {
    if (std::optional<std::string> text = JSON::JsonEncode(JsonValue(data))) m_bodyRaw = std::move(*text);
    AddHeader("Content-Type", JSON_CONTENT_TYPE);
}

Request::Request(std::string method, std::string uri, std::string_view data)
    : method(std::move(method)), uri(std::move(uri)), m_bodyRaw(std::string(data)) {
    // Added first, so a Content-Type the caller adds later follows it in the list and is the one
    // sent.
    AddHeader("Content-Type", JSON_CONTENT_TYPE);
}

Request::~Request() = default;

void Request::Send(Callback callback) {
    completedCallback = std::move(callback);
    // Must exist before the try block, because the catch branch records its failure text here.
    response = std::make_shared<Response>(*this);
    try {
        webRequest = engine::WebRequest::Create(method, uri);
        if (m_bodyRaw) webRequest->SetBody(*m_bodyRaw);
        // Every value in list order: of several values of one name the last one set is sent.
        for (const HeaderMap::Entry& entry : headers.Entries()) {
            for (const std::string& value : entry.second) webRequest->SetHeader(entry.first, value);
        }
    } catch (const engine::Error& e) {
        // A malformed address or header: the exchange completes as a transport failure.
        webRequest.reset();
        // No return here: the handler below still starts, now with no engine request.
        response->SetFailure(e.what());
    }
    m_responseHandler = std::make_shared<ResponseAsyncHandler>();
    // Needs a shared_ptr owner already, otherwise shared_from_this throws. The copy captured below
    // keeps the request alive while the handler holds the function.
    std::shared_ptr<Request> self = shared_from_this();
    m_responseHandler->Send(self, [self] {
        if (ResponseCallbackDispatcher* dispatcher = ResponseCallbackDispatcher::Singleton()) {
            dispatcher->Enqueue(self);
        }
    });
}

}  // namespace BNServer::HTTP
