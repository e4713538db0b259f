/*
 * Builds the level GET and queues it. The options serve twice: Build writes their members into the
 * arguments, and GetLevels takes the group and the cache time-out from them for the queue.
 */
#include "backend/events/LevelRequest.h"

#include <utility>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/events/RequestBuilding.h"

namespace BNServer {

std::shared_ptr<Request> LevelRequest::Build(
    const BaseOptions& options, std::shared_ptr<CacheSearchCriteria> hitSearch,
    std::vector<std::shared_ptr<CacheSearchCriteria>> helperSearches) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("GET", ENDPOINT, options);
    request->cacheToDisk = true;
    // Both kinds of search travel on the request itself, not through Add. Only the pointers are
    // moved, so a caller that kept its own copy still shares the same criteria object.
    request->hitCacheSearch = std::move(hitSearch);
    request->helperCacheSearch = std::move(helperSearches);
    return request;
}

std::optional<std::string> LevelRequest::GetLevels(
    const BaseOptions& options, std::shared_ptr<CacheSearchCriteria> hitSearch,
    std::vector<std::shared_ptr<CacheSearchCriteria>> helperSearches, BNCore::IServer::ErrorCallback error,
    BNCore::IServer::ResponseCallback success, BNCore::IServer::ResponseCallback cache) {
    // The options are passed by reference and not moved from, so their group and time-out can
    // still be read next to the Build call.
    return RequestBuilding::Add(Build(options, std::move(hitSearch), std::move(helperSearches)),
                                options.requestGroupId, std::move(error), std::move(success),
                                std::move(cache), options.cacheTimeOut);
}

}  // namespace BNServer
