#pragma once
#include <cstdint>
#include <string>

#include "core/json/JsonObject.h"
#include "core/json/JsonValue.h"

// The three types the core's backend face (core/facade/services/IServer.h) passes through without
// knowing them. The backend client defines them here: its request (BNServer::Request) and its
// answer (BNServer::ResponseObjectHandler) derive from the first and third; the error is the
// error table itself.
namespace BNCore {

class ServerRequest {
public:
    virtual ~ServerRequest() = default;
};

class ResponseObjectHandler {
public:
    virtual ~ResponseObjectHandler() = default;
};

// The table an error callback receives: "code" (the backend's status code, the HTTP status, or
// -100 / -101), "status" (text; absent for calls with a full URL of their own) and, when the
// backend answered with a failure code, "resources".
class ServerError {
public:
    explicit ServerError(JsonObject table) : m_table(std::move(table)) {}

    const JsonObject& Table() const { return m_table; }
    // "code"; -1 when absent.
    int32_t Code() const;
    // "status"; "" when absent.
    std::string Status() const;
    bool HasStatus() const { return m_table.Contains("status"); }

private:
    JsonObject m_table;
};

}  // namespace BNCore
