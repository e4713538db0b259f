#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// What the feature request builders share: a call whose arguments begin with the base options'
// members, and its hand-over to the backend client through the facade.
class RequestBuilding {
public:
    // A call of `method` to `endpoint` (and action) whose args hold the options' members.
    static std::shared_ptr<Request> NewCall(const std::string& method, const std::string& endpoint,
                                            const BaseOptions& options = BaseOptions(),
                                            const std::string& action = "");
    // Queues through Umbrella's backend accessor with no response time-out; none without a
    // backend client.
    static std::optional<std::string> Add(std::shared_ptr<Request> request, const std::string& groupId,
                                          BNCore::IServer::ErrorCallback error,
                                          BNCore::IServer::ResponseCallback success,
                                          BNCore::IServer::ResponseCallback cache = {},
                                          int64_t cacheTimeout = 0);
};

}  // namespace BNServer
