#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/remotelevels/Level.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace BNCore {
class ResponseObjectHandler;
}
namespace BNServer {
class CacheSearchCriteria;
}

namespace BNGameplay {

// What the remote level source asks for beyond its built-in searches.
struct RemoteLevelQuery {
    int32_t cacheTimeOut = 5000;  // milliseconds
    // Further helper searches (LevelDataMirel::AddToSearch).
    std::vector<std::shared_ptr<BNServer::CacheSearchCriteria>> helperSearches;
};

// One answer to the level request, cached or fresh.
struct RemoteLevelAnswer {
    // The level records of the answer by object id.
    std::map<std::string, std::shared_ptr<Level>> hits;
    // The order record's ids; absent when the answer carries no order record.
    std::optional<std::vector<std::string>> orderedLevelIDs;
    // The backend's own answer, for a source that groups levels itself; may be none.
    BNCore::ResponseObjectHandler* objHandler = nullptr;
};

// The backend side of the remote level source, filled in by the module that links the backend
// client and the remote settings (the framework sees neither).
class IRemoteLevelBackend {
public:
    using Answered = std::function<void(const RemoteLevelAnswer&)>;

    virtual ~IRemoteLevelBackend() = default;
    // "repeatLastXLevels" of the remote settings' gameplay record; none without a document.
    virtual std::optional<int> RepeatLastXLevels() const = 0;
    // GET "rotharvester/levels", kept in the on-disk cache, searching the cache for level records
    // (hits) and the order record (helper). Cached and fresh answers both go to `answered`;
    // failures go nowhere.
    virtual void RequestLevels(const RemoteLevelQuery& query, Answered answered) = 0;
};

// The world's backend for remote level sources; none until the higher module sets one.
class RemoteLevelBackendSlot : public engine::WorldService {
public:
    explicit RemoteLevelBackendSlot(engine::World&) {}
    std::shared_ptr<IRemoteLevelBackend> m_backend;
};

}  // namespace BNGameplay
