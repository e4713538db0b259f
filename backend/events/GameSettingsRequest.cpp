/*
 * Builds the GET for the settings document and queues it. What the request itself must know, that
 * its answer goes to disk and under which object id, is set in Build; the group, the callbacks and
 * the cache time-out belong to the queueing and are passed to Add.
 */
#include "backend/events/GameSettingsRequest.h"

#include <utility>

#include "backend/events/RequestBuilding.h"

namespace BNServer {

std::shared_ptr<Request> GameSettingsRequest::Build() {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("GET", ENDPOINT);
    request->cacheToDisk = true;
    // The id is fixed because the call has no argument that sets one fetch apart from another.
    // Changing it would keep answers stored under the old id from being found.
    request->cacheObjectIDs = std::vector<std::string>{SETTINGS_OBJECT_ID};
    return request;
}

std::optional<std::string> GameSettingsRequest::RequestGameSettings(int64_t cacheTimeout,
                                                                    const std::string& groupId,
                                                                    BNCore::IServer::ErrorCallback error,
                                                                    BNCore::IServer::ResponseCallback success,
                                                                    BNCore::IServer::ResponseCallback cache) {
    return RequestBuilding::Add(Build(), groupId, std::move(error), std::move(success), std::move(cache),
                                cacheTimeout);
}

}  // namespace BNServer
