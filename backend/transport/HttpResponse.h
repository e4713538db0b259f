#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "backend/transport/HeaderMap.h"

namespace BNServer::HTTP {

class Request;

// What an exchange gave, read from its engine request once it completed.
class Response {
public:
    explicit Response(Request& request) : request(&request) {}

    // The body as UTF-8; "" when nothing arrived.
    std::string Text() const;
    // The HTTP status code; 0 when no answer arrived (every transport failure).
    long Status() const;
    // The transport's error text when it reports one ("HTTP 404" for an error status), else "OK".
    std::string Message() const;

    void AddHeader(std::string_view name, std::string_view value) { headers.Add(name, value); }
    std::string GetHeader(std::string_view name) const { return headers.Get(name); }
    std::vector<std::string> GetHeaders() const { return headers.All(); }
    std::vector<std::string>& GetHeaders(std::string_view name) { return headers.Values(name); }

    // The exchange could not even start (a malformed address): completes with status 0 and this text.
    void SetFailure(std::string text) { m_failure = std::move(text); }

    Request* request;   // owns this response
    HeaderMap headers;  // kept for symmetry with the request; nothing fills it

private:
    std::string m_failure;
};

}  // namespace BNServer::HTTP
