/*
 * Answers backend calls from two maps in memory, one of documents by record id and one of answer
 * handlers by queue key. Fresh answers enter through CreateObjectHandler and documents through
 * SetObject. GetCachedObjectHandler then looks for an answer in a fixed order: records the request
 * names, the answer stored under the key, and last a search over the documents. Answers it builds
 * from records are stored under the call's key too, so a later call with that key can find them.
 * Entry ages use the local clock, while answers are stamped with the server-adjusted one when its
 * hook is set.
 */
#include "backend/cache/ServerCache.h"

#include <algorithm>
#include <limits>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/cache/ServerCacheImpl.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/queue/QueueItem.h"
#include "backend/requests/Request.h"
#include "backend/response/ResponseObjectHandler.h"
#include "platform/engine/WallClock.h"
#include "platform/storage/DataPaths.h"

namespace BNServer {

namespace {
// The least of `now` and every document's "updated_on": a synthesised answer is no fresher than
// the oldest record in it.
int64_t CreationTimeOf(int64_t now, const std::vector<std::shared_ptr<ServerObjectBase>>& hits,
                       const std::vector<std::shared_ptr<ServerObjectBase>>& helpers) {
    // Starts at `now`, so records without an "updated_on" leave the result alone. With now = 9000
    // and documents updated at 7000 and 8000 the result is 7000; with no documents at all it is
    // 9000.
    int64_t time = now;
    for (const auto* list : {&hits, &helpers}) {
        for (const auto& record : *list) {
            if (!record) continue;
            // Populate comes before the read of updatedOn, so the time is taken from a record
            // whose fields have been filled.
            record->Populate();
            if (const auto* document = dynamic_cast<const ServerObjectDocument*>(record.get())) {
                time = std::min(time, document->updatedOn);
            }
        }
    }
    return time;
}
}  // namespace

int64_t ServerCache::Impl::Now() {
    return engine::WallClock::Current()->NowEpochMs();
}

ServerCache::ServerCache(Hooks hooks)
    : m_hooks(std::move(hooks)), m_folder(engine::DataPaths::PersistentDataPath()) {}

ServerCache::~ServerCache() = default;

std::string ServerCache::PathOf(const std::string& fileName) const {
    return m_folder + "/" + fileName;
}

bool ServerCache::ShouldKeepOnDisk(const QueueItem& item) {
    // Only calls still on their way: a delivered one must not be sent again at the next start.
    const QueueStatus status = item.status;
    const bool unfinished = status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT ||
                            status == QueueStatus::REFRESH || status == QueueStatus::IN_PROGRESS;
    // An item without a request is never kept, whatever its status.
    return unfinished && item.request && item.request->retryRequestFromDisk;
}

std::shared_ptr<ServerCache::CacheItem> ServerCache::GetObject(const std::string& id) const {
    const auto it = m_cachedObjects.find(id);
    return it == m_cachedObjects.end() ? nullptr : it->second;
}

std::shared_ptr<ServerCache::CacheItem> ServerCache::SetObject(const std::string& id,
                                                               std::shared_ptr<ServerObjectBase> document) {
    // The entry is built in full before the lookup, because it is returned even when the map keeps
    // the older one. A caller that needs the cached entry has to ask GetObject.
    auto entry = std::make_shared<CacheItem>();
    entry->objectData = std::move(document);
    entry->createdTime = Impl::Now();
    const auto it = m_cachedObjects.find(id);
    // A null slot counts as absent, so the code below can use the stored entry without a check.
    if (it == m_cachedObjects.end() || !it->second) {
        m_cachedObjects[id] = entry;
        return entry;
    }
    const std::shared_ptr<CacheItem>& stored = it->second;
    // A null document never replaces a stored entry; it falls to the else branch and only
    // refreshes the time.
    if (entry->objectData && entry->objectData->IsNewer(stored->objectData.get())) {
        // Importance belongs to the id, not to one version of the document. Without this copy an
        // update would let Clear drop an entry that was marked to survive.
        entry->isImportant = stored->isImportant;
        it->second = entry;
    } else {
        // The backend has just confirmed the stored document, so its age starts again. Stored at
        // 1000 and confirmed at 5000, it still passes a limit of 3000 at time 7000 (age 2000);
        // without this line its age would be 6000.
        stored->createdTime = entry->createdTime;
    }
    return entry;
}

void ServerCache::SetCacheItemImportant(const std::string& id, bool important) {
    // An unknown id is ignored. The flag is set on the shared entry, so holders of that entry see
    // it as well.
    if (const auto entry = GetObject(id)) entry->isImportant = important;
}

void ServerCache::RemoveObject(const std::string& id) {
    m_cachedObjects.erase(id);
}

std::vector<std::shared_ptr<ServerObjectBase>> ServerCache::SearchCache(
    const CacheSearchCriteria& criteria) const {
    std::vector<std::shared_ptr<ServerObjectBase>> found;
    for (const auto& [id, entry] : m_cachedObjects) {
        // The result shares the cached records instead of copying them, which lets callers compare
        // hits by pointer.
        if (entry && entry->objectData && criteria.Matches(*entry->objectData))
            found.push_back(entry->objectData);
    }
    return found;
}

std::shared_ptr<ServerCache::CacheItem> ServerCache::GetObjectWithinTimeout(const std::string& id,
                                                                            int64_t maxAgeMs) const {
    const auto entry = GetObject(id);
    // The limit is inclusive: an entry exactly maxAgeMs old is still returned. An expired entry
    // stays in the map and GetObject still finds it.
    if (!entry || Impl::Now() - entry->createdTime > maxAgeMs) return nullptr;
    return entry;
}

void ServerCache::AddRequest(const std::string& key, std::shared_ptr<ResponseObjectHandler> handler) {
    m_requestCache[key] = std::move(handler);
}

std::shared_ptr<ResponseObjectHandler> ServerCache::GetRequest(const std::string& key) const {
    const auto it = m_requestCache.find(key);
    return it == m_requestCache.end() ? nullptr : it->second;
}

std::shared_ptr<ResponseObjectHandler> ServerCache::CreateObjectHandler(const JsonTable& resources,
                                                                        const QueueItem& item) {
    const int64_t now = m_hooks.serverNow ? m_hooks.serverNow() : Impl::Now();
    auto handler = std::make_shared<ResponseObjectHandler>(resources, this, now);
    if (item.request && item.request->cacheToDisk) handler->SetWriteToDisk(true);
    if (item.dependantObject) handler->SetDeletedDependantObjectID(item.dependantObject->GetObjectID());
    // Replaces any earlier answer under the same key; whoever still holds the old handler keeps it
    // alive.
    m_requestCache[item.cacheKey] = handler;
    return handler;
}

std::shared_ptr<ResponseObjectHandler> ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    const std::shared_ptr<Request>& request = item.request;
    if (!request) return nullptr;
    const int64_t now = m_hooks.serverNow ? m_hooks.serverNow() : Impl::Now();

    std::shared_ptr<ResponseObjectHandler> handler;
    // 1. The records the call names, when every one (and what it needs) is cached.
    if (request->cacheObjectIDs && !request->cacheObjectIDs->empty()) {
        std::vector<std::shared_ptr<ServerObjectBase>> hits;
        std::vector<std::shared_ptr<ServerObjectBase>> helpers;
        // One missing named record abandons this whole step, so a partial set of hits is never
        // presented as the answer.
        bool complete = true;
        for (const std::string& id : *request->cacheObjectIDs) {
            const auto entry = GetObject(id);
            if (!entry || !entry->objectData) {
                complete = false;
                break;
            }
            hits.push_back(entry->objectData);
            const auto dependencies = entry->objectData->GetCacheDependecies();
            for (const std::string& dependency : dependencies.value_or(std::vector<std::string>{})) {
                const auto helper = GetObject(dependency);
                if (helper && helper->objectData) {
                    // A missing helper is skipped unless the request requires its dependencies;
                    // only then does it count as a miss.
                    helpers.push_back(helper->objectData);
                } else if (request->requireCacheDependencies) {
                    complete = false;
                    break;
                }
            }
            // The inner break leaves just the dependency loop, so the flag is tested again here to
            // stop the outer one.
            if (!complete) break;
        }
        if (complete) {
            handler = std::make_shared<ResponseObjectHandler>(hits, helpers, this,
                                                              CreationTimeOf(now, hits, helpers));
            m_requestCache[item.cacheKey] = handler;
        }
    }
    // 2. The answer stored under the call's key.
    if (!handler) {
        handler = GetRequest(item.cacheKey);
        if (handler) handler->UpdateFromCacheFallback();
    }
    // 3. A found answer, widened by the call's searches when they ask for it.
    if (handler) {
        if (request->hitCacheSearch && request->hitCacheSearch->includeInServerResponse) {
            handler->SearchCache(request->hitCacheSearch, request->helperCacheSearch);
        }
        return handler;
    }
    // 4. An answer made of what the call's searches find.
    if (request->hitCacheSearch) {
        std::vector<std::shared_ptr<ServerObjectBase>> hits = SearchCache(*request->hitCacheSearch);
        if (!hits.empty()) {
            std::vector<std::shared_ptr<ServerObjectBase>> helpers;
            for (const auto& search : request->helperCacheSearch) {
                if (!search) continue;
                for (auto& record : SearchCache(*search)) {
                    // Several searches can match the same record, so each is added once, compared
                    // by pointer.
                    if (std::find(helpers.begin(), helpers.end(), record) == helpers.end())
                        helpers.push_back(record);
                }
            }
            handler = std::make_shared<ResponseObjectHandler>(hits, helpers, this,
                                                              CreationTimeOf(now, hits, helpers));
            m_requestCache[item.cacheKey] = handler;
            return handler;
        }
    }
    return nullptr;
}

void ServerCache::Clear() {
    // Keys of calls that cached records depend on. The first loop has to finish before the second
    // starts, since the second uses this list to decide which answers stay.
    std::vector<std::string> dependantKeys;
    for (auto it = m_cachedObjects.begin(); it != m_cachedObjects.end();) {
        const auto& entry = it->second;
        // Holds its own reference to the queue item, so it remains valid when the entry is erased
        // below.
        const std::shared_ptr<QueueItem> dependant =
            entry && entry->objectData ? entry->objectData->QueueItemDependancy() : nullptr;
        if (dependant) dependantKeys.push_back(dependant->cacheKey);
        if (entry && (entry->isImportant || dependant)) {
            ++it;
        } else {
            // erase returns the next iterator; advancing the erased one would be undefined
            // behaviour.
            it = m_cachedObjects.erase(it);
        }
    }
    for (auto it = m_requestCache.begin(); it != m_requestCache.end();) {
        const auto& handler = it->second;
        const bool dependantKey =
            std::find(dependantKeys.begin(), dependantKeys.end(), it->first) != dependantKeys.end();
        // A null handler is dropped even when its key is one a record depends on.
        if (handler && (handler->IsImportant() || handler->ShouldWriteToDisk() || dependantKey)) {
            ++it;
        } else {
            it = m_requestCache.erase(it);
        }
    }
}

}  // namespace BNServer
