/*
 * Builds the settings request, hands it to the backend client and converts the response handler
 * for the caller's callbacks. The success callback can run before the call returns, so a caller
 * sets its own state first.
 */
#include "settings/remote/GameSettingsRequest.h"

#include <memory>
#include <utility>

#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

std::optional<std::string> GameSettingsRequest::RequestGameSettings(int64_t cacheTimeout,
                                                                    Callbacks callbacks) {
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    // The facade can exist without a client behind it, so both are checked before anything is
    // built.
    if (!server || !server->GetServer()) return std::nullopt;
    auto request = std::make_shared<BNServer::Request>();
    request->method = "GET";
    request->endpoint = ENDPOINT;
    request->cacheToDisk = true;
    // The manager looks up cached documents by this same id, so the two uses must stay in step.
    request->cacheObjectIDs = std::vector<std::string>{GameSettings::OBJECT_ID};
    BNServer::BaseOptions().UpdateArgs(request->requestData.args);
    auto success = std::move(callbacks.success);
    auto cache = std::move(callbacks.cache);
    auto fail = std::move(callbacks.fail);
    return server->AddRequest(
        request, "",
        [fail](const BNCore::ServerError&) {
            // Calling an empty std::function throws, hence the test in each wrapper. The error
            // details are dropped here; the caller learns only that the fetch failed.
            if (fail) fail();
        },
        [success](BNCore::ResponseObjectHandler* handler) {
            if (success) success(BNServer::ResponseObjectHandler::From(handler));
        },
        [cache](BNCore::ResponseObjectHandler* handler) {
            if (cache) cache(BNServer::ResponseObjectHandler::From(handler));
        },
        cacheTimeout, -1.0f);
}

}  // namespace BNGameSettings
