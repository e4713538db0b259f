/*
 * Answers each query from the request's engine exchange at the moment of the call, with a recorded
 * start failure taking precedence.
 */
#include "backend/transport/HttpResponse.h"

#include "backend/transport/HttpRequest.h"
#include "platform/net/WebRequest.h"

namespace BNServer::HTTP {

std::string Response::Text() const {
    if (!m_failure.empty() || !request->webRequest || !request->webRequest->IsDone()) return {};
    return request->webRequest->Text();
}

long Response::Status() const {
    if (!m_failure.empty() || !request->webRequest || !request->webRequest->IsDone()) return 0;
    return request->webRequest->Status();
}

// Does not check IsDone, so "OK" alone does not show that the exchange has finished.
std::string Response::Message() const {
    if (!m_failure.empty()) return m_failure;
    if (request->webRequest && request->webRequest->HasError()) return request->webRequest->Error();
    return "OK";
}

}  // namespace BNServer::HTTP
