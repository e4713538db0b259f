#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// PUT "gdpr" action "consent": one consent answer for the backend's copy. It goes out while
// requests are frozen too, and is kept in the cache file until it is delivered.
class GDPR {
public:
    static constexpr const char* ENDPOINT = "gdpr";
    static constexpr const char* ACTION = "consent";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";

    // "consent_list": one table, the uploadable keys of a consent element ("consent_id" = the
    // version, "status", "device_time").
    static std::shared_ptr<Request> Build(const std::string& version, bool agreed, int64_t deviceTime);
    static std::optional<std::string> Update(const std::string& version, bool agreed, int64_t deviceTime,
                                             BNCore::IServer::ErrorCallback error,
                                             BNCore::IServer::ResponseCallback success);
};

}  // namespace BNServer
