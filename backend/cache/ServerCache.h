#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/mapping/ServerObjectBase.h"
#include "platform/storage/AtomicFile.h"

namespace BNServer {

class AuthDetails;
class CacheSearchCriteria;
class QueueItem;
class Request;
class ResponseObjectHandler;
class Server;

// One cached document and its bookkeeping.
struct ServerCacheItem {
    std::shared_ptr<ServerObjectBase> objectData;
    bool isImportant = false;  // survives Clear
    int64_t createdTime = 0;   // local epoch milliseconds when the entry was made
};

// The backend client's cache: the documents the backend has sent (by id) and the answers of calls
// (by queue key). It answers calls from memory when it can and persists itself across runs in
// "mirel_cache.dat.gz1" (newest) and "mirel_cache.dat.gz2" (the generation before) in the data
// folder, each a 32-bit little-endian length and a gzip stream of the body. Requests still waiting
// to be delivered travel in the file too and are queued again at the next start.
//
// A write builds and compresses the whole body in memory, writes it atomically to a temporary
// file and only then rotates ".gz1" to ".gz2", so a failed or interrupted write never costs the
// good generation. The body is a checked JSON document of record type names, tables and request
// fields: reading it never builds anything but registered record classes, and a signing key never
// enters it. Main thread only.
class ServerCache {
public:
    using CacheItem = ServerCacheItem;

    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "mirel_cache.dat.gz";
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "mirel_cache.dat.bz";
    static constexpr const char* SAVE_CACHE_SERIALIZED = "mirel_cache.dat";
    static constexpr const char* SAVE_FILE = "mirel_cache.txt";
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED_RESOURCES = "mirel_cache_serialized";
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED = "mirel_cache_serialized.bytes";
    static constexpr const char* BAKED_CACHE_RESOURCE = "Configs/mirel_cache_serialized";
    static constexpr const char* LEGACY_CACHE_RESOURCE = "Configs/mirel_cache";
    static constexpr const char* DIFF_VERSIONS_RESOURCE = "Configs/Diffs/DiffVersions";
    static constexpr const char* DIFF_RESOURCE_PREFIX = "Configs/Diffs/";
    static constexpr const char* FILE_TO_LOAD = "FILE_TO_LOAD";
    static constexpr int32_t CACHE_VERSION_JSON = 0;
    static constexpr int32_t CACHE_VERSION_SERIALIZED = 1;
    // Legacy text keys.
    static constexpr const char* METHOD = "method";
    static constexpr const char* ACTION = "action";
    static constexpr const char* ENDPOINT = "endpoint";
    static constexpr const char* REQUEST_HASH = "request_hash";
    static constexpr const char* URI_OBJECT = "uri_object";
    static constexpr const char* UTC_OFFSET = "utc_offset";
    static constexpr const char* CREATED = "created";
    static constexpr const char* DATA_OBJECT = "data_object";
    static constexpr const char* SAVED_REQUEST = "saved_request";
    // A body longer than this (or a negative length) makes the file unreadable, not a huge buffer.
    static constexpr int64_t MAX_BODY_BYTES = 64ll << 20;

    // What the cache needs from its owner. The Server constructor fills them from the server; a
    // test may give its own.
    struct Hooks {
        // Requests of the queue that are not finished and asked to be kept on disk.
        std::function<std::vector<std::shared_ptr<Request>>()> pendingRequests;
        // Queues a request read back from the file again (callbacks that do nothing, no cache time-out).
        std::function<void(std::shared_ptr<Request>)> requeue;
        std::function<int64_t()> serverNow;     // the server-adjusted epoch milliseconds
        std::function<int64_t()> serverOffset;  // milliseconds, for legacy queued calls
        std::function<bool()> requestsFrozen;
        std::function<std::string()> playerId;  // for the crash report of a failed write
    };

    // Hooks from the server: its unfinished disk-kept calls, its QueueRequest, clock and identity.
    explicit ServerCache(Server* server);
    explicit ServerCache(Hooks hooks);
    ~ServerCache();

    // The data folder the files live in (the platform's persistent data path by default).
    void SetFolder(std::string folder) { m_folder = std::move(folder); }
    const std::string& GetFolder() const { return m_folder; }
    std::string PathOf(const std::string& fileName) const;

    // --- persistence ---
    // Reads the newest readable file (generation m_fileToLoad or the one FILE_TO_LOAD names, then
    // the next; then ".bz", ".dat", the baked copy, the legacy text) and restores it.
    void LoadCache();
    // A start with a new app version: keeps only documents of the given types (or, while requests
    // are frozen, applies the shipped diffs), then writes the file. Saved requests are kept.
    void CleanAndLoadCache(const std::vector<std::string>& typesToKeep,
                           const std::vector<std::string>& diffVersions);
    // The whole start-up step: LoadCache at an unchanged version, else CleanAndLoadCache with the
    // diffs newer than the stored version; updates "installed_on_version_key", the stored version
    // and saves the identity. True when the version changed.
    bool InitialiseCache(AuthDetails& auth, const std::string& currentVersion,
                         const std::vector<std::string>& typesToKeep);
    // Writes the cache file; false (and the failure logged and reported) when it could not. The
    // threaded flag is accepted and ignored: the file is always written on the calling thread.
    bool WriteOutSerializeCache(bool threaded = false);
    // Empties both maps and deletes the local files (".bz", ".gz1", ".gz2", ".dat").
    void NukeLocalCache();
    int32_t GetFileToLoad() const { return m_fileToLoad; }
    // Whether a queued call goes into the file: it asked to be kept and has not finished.
    static bool ShouldKeepOnDisk(const QueueItem& item);
    // Test hook: asked before each step of writing the new generation (see AtomicFile).
    void SetWriteFaultHook(engine::FlushFaultHook hook) { m_writeFaultHook = std::move(hook); }

    // --- documents ---
    std::shared_ptr<CacheItem> GetObject(const std::string& id) const;
    // Stores the document unless a newer one of the id is cached (then only that entry's time is
    // refreshed); the new entry is returned either way.
    std::shared_ptr<CacheItem> SetObject(const std::string& id, std::shared_ptr<ServerObjectBase> document);
    void SetCacheItemImportant(const std::string& id, bool important);
    void RemoveObject(const std::string& id);
    std::vector<std::shared_ptr<ServerObjectBase>> SearchCache(const CacheSearchCriteria& criteria) const;
    // An entry made within the last maxAgeMs milliseconds, else none.
    std::shared_ptr<CacheItem> GetObjectWithinTimeout(const std::string& id, int64_t maxAgeMs) const;
    const std::map<std::string, std::shared_ptr<CacheItem>>& CachedObjects() const { return m_cachedObjects; }

    // --- answers ---
    void AddRequest(const std::string& key, std::shared_ptr<ResponseObjectHandler> handler);
    std::shared_ptr<ResponseObjectHandler> GetRequest(const std::string& key) const;
    // The handler of a successful answer, stored under the item's key.
    std::shared_ptr<ResponseObjectHandler> CreateObjectHandler(const JsonTable& resources,
                                                               const QueueItem& item);
    // The cached answer of a call (synthesised from cached records when the request names them),
    // or none.
    std::shared_ptr<ResponseObjectHandler> GetCachedObjectHandler(const QueueItem& item);
    // Keeps important entries, entries whose record has a dependant call, and the answers that are
    // important, kept for the file or stored under such a call's key.
    void Clear();
    const std::map<std::string, std::shared_ptr<ResponseObjectHandler>>& CachedRequests() const {
        return m_requestCache;
    }

private:
    struct Impl;

    std::map<std::string, std::shared_ptr<CacheItem>> m_cachedObjects;
    std::map<std::string, std::shared_ptr<ResponseObjectHandler>> m_requestCache;
    Hooks m_hooks;
    std::string m_folder;
    std::mutex m_cacheWriteLock;
    int32_t m_fileToLoad = 1;
    engine::FlushFaultHook m_writeFaultHook;
};

}  // namespace BNServer
