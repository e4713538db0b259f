/*
 * Carries the two steps the feature requests share: NewCall makes a request with its arguments
 * started, the builder adds its own arguments and flags, and Add passes the result to the backend
 * client. The request must be complete before Add, which gives its pointer away.
 */
#include "backend/events/RequestBuilding.h"

#include <utility>

#include "core/facade/Umbrella.h"

namespace BNServer {

std::shared_ptr<Request> RequestBuilding::NewCall(const std::string& method, const std::string& endpoint,
                                                  const BaseOptions& options, const std::string& action) {
    auto request = std::make_shared<Request>();
    request->method = method;
    request->endpoint = endpoint;
    request->action = action;
    // UpdateArgs is virtual, so a derived options type adds its own members here too, as
    // ServerAnalytics::Options does with "events".
    options.UpdateArgs(request->requestData.args);
    return request;
}

std::optional<std::string> RequestBuilding::Add(std::shared_ptr<Request> request, const std::string& groupId,
                                                BNCore::IServer::ErrorCallback error,
                                                BNCore::IServer::ResponseCallback success,
                                                BNCore::IServer::ResponseCallback cache,
                                                int64_t cacheTimeout) {
    BNCore::ServerAccess* access = BNCore::Umbrella::Instance().Server();
    // Without a backend client the request is dropped and neither the error nor the success
    // callback runs; the empty result is the only sign.
    if (!access) return std::nullopt;
    return access->AddRequest(std::move(request), groupId, std::move(error), std::move(success),
                              std::move(cache), cacheTimeout, -1.0f);
}

}  // namespace BNServer
