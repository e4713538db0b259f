#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

class CacheSearchCriteria;

// GET "rotharvester/levels": the remote level source's levels, kept on disk, with the cache
// searches that complete the answer from cached records.
class LevelRequest {
public:
    static constexpr const char* ENDPOINT = "rotharvester/levels";

    static std::shared_ptr<Request> Build(const BaseOptions& options,
                                          std::shared_ptr<CacheSearchCriteria> hitSearch,
                                          std::vector<std::shared_ptr<CacheSearchCriteria>> helperSearches);
    // Queued with the options' group and cache time-out.
    static std::optional<std::string> GetLevels(
        const BaseOptions& options, std::shared_ptr<CacheSearchCriteria> hitSearch,
        std::vector<std::shared_ptr<CacheSearchCriteria>> helperSearches,
        BNCore::IServer::ErrorCallback error, BNCore::IServer::ResponseCallback success,
        BNCore::IServer::ResponseCallback cache);
};

}  // namespace BNServer
