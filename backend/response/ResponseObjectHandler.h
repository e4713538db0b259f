#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/mapping/ServerObjectBase.h"
#include "backend/requests/CoreServerTypes.h"

namespace BNServer {

class CacheSearchCriteria;
class ServerCache;
struct ServerCacheItem;

// The answer of one backend call as callers see it: the ids of the returned documents (hits) in
// the backend's order, the ids of the accompanying documents (helpers), the creation key and the
// creation time. The records live in the cache; the handler keeps their ids and, per id, the cache
// entry it referred to when the handler was made (the fallback), so a record dropped from the cache
// stays reachable. Records are read on first access.
class ResponseObjectHandler : public BNCore::ResponseObjectHandler {
public:
    using Record = std::shared_ptr<ServerObjectBase>;
    using Entry = std::shared_ptr<ServerCacheItem>;

    static const std::vector<std::string>& MandatoryServerProperties();  // "hits", "order"
    // "hits", "order", "helper_objects", "creation_key", "extra_data"
    static const std::vector<std::string>& StandardServerProperties();

    // An empty handler (restoring the legacy text cache).
    explicit ResponseObjectHandler(ServerCache* cache);
    // The answer of a successful call, made at `creationTime` (the server's adjusted now).
    ResponseObjectHandler(const JsonTable& resources, ServerCache* cache, int64_t creationTime);
    // An answer synthesised from cached records.
    ResponseObjectHandler(const std::vector<Record>& hits, const std::vector<Record>& helpers,
                          ServerCache* cache, int64_t creationTime);

    // The core's handle back to the backend's answer (none for none).
    static ResponseObjectHandler* From(BNCore::ResponseObjectHandler* handler) {
        return static_cast<ResponseObjectHandler*>(handler);
    }

    Record GetHit(const std::string& id) const;
    Record GetHitFromIndex(int index) const;
    Record GetHelperObject(const std::string& id) const;
    Record GetCacheFallbackObject(const std::string& id) const;
    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }
    // The first id of the order.
    std::optional<std::string> GetObjectId() const;
    const std::optional<std::string>& GetCreationKey() const { return m_creationKey; }
    int64_t GetCreationTime() const { return m_creationTime; }
    void SetCreationTime(int64_t time) { m_creationTime = time; }

    // Typed reads: none when the record is not a T (or a class derived from T).
    template <class T>
    std::shared_ptr<T> GetHit(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetHit(id));
    }
    template <class T>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return std::dynamic_pointer_cast<T>(GetHitFromIndex(index));
    }
    template <class T>
    std::shared_ptr<T> GetHelperObject(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetHelperObject(id));
    }
    // The first helper still in the cache that is a T, in the order the helpers arrived.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        for (const std::string& id : m_helperOrder) {
            if (!IsCached(id)) continue;
            if (auto record = std::dynamic_pointer_cast<T>(GetHelperObject(id))) return record;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& id : m_helperOrder) {
            if (auto record = std::dynamic_pointer_cast<T>(GetHelperObject(id))) out.push_back(record);
        }
        return out;
    }
    // Helpers of exactly class T (derived classes are left out).
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> out;
        for (const std::string& id : m_helperOrder) {
            Record record = GetHelperObject(id);
            if (record && record->GetClass() == std::type_index(typeid(T)))
                out[id] = std::static_pointer_cast<T>(record);
        }
        return out;
    }

    // Also sets the "important" mark of every hit and helper entry in the cache.
    void SetWriteToDisk(bool writeToDisk);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    void SetImportant(bool important);
    bool IsImportant() const { return m_important; }
    const std::optional<std::string>& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(std::optional<std::string> id) {
        m_deletedDependantObjectID = std::move(id);
    }

    // Adds the cache's matches of the hit search in front of the order and the helper searches'
    // matches to the helpers, then drops ids of temporary documents no longer cached.
    void SearchCache(const std::shared_ptr<CacheSearchCriteria>& hitSearch,
                     const std::vector<std::shared_ptr<CacheSearchCriteria>>& helperSearches);

    // --- the cache file ---
    // Fills the id lists and marks every hit and helper record in the cache for the file.
    void PrepareForSerialize();
    // Rebuilds the id sets and the fallbacks from the lists, then drops the lists.
    void HandlePostDeserialize(ServerCache* cache);
    // Puts every fallback record back into the cache, marked for the file.
    void StuffCache();
    // Refreshes each fallback from the cache where the cache holds the id.
    void UpdateFromCacheFallback();
    // The legacy text form: "creation_time", "creation_key", "order", "hit_ids", "helper_object_ids".
    // Writing leaves "creation_key" out: the signing key belongs in the protected storage only.
    void LoadFromHashtable(const JsonTable& table);
    JsonTable GenerateHashTable() const;
    // Drops hits whose document has a non-zero "deleted_on", scanning from the last.
    void RemoveDeletedHits();

    // The id lists as they stand while the handler is in the cache file (none otherwise).
    const std::optional<std::vector<std::string>>& SerializableHitObjectIDs() const {
        return m_serializableHitObjectIDs;
    }
    const std::optional<std::vector<std::string>>& SerializableHelperObjectIDs() const {
        return m_serializableHelperObjectIDs;
    }
    void SetSerializableIDs(std::vector<std::string> hits, std::vector<std::string> helpers);
    void SetOrder(std::vector<std::string> order) { m_order = std::move(order); }
    void SetCreationKey(std::optional<std::string> key) { m_creationKey = std::move(key); }
    void SetWriteToDiskFlag(bool writeToDisk) { m_writeToDisk = writeToDisk; }
    void SetImportantFlag(bool important) { m_important = important; }

    const std::vector<std::string>& HitIDs() const { return m_hitOrder; }
    const std::vector<std::string>& HelperIDs() const { return m_helperOrder; }

private:
    void ParseResponseData(const JsonTable& resources);
    static JsonTable MakeStandard(const JsonTable& resources);
    void ReadHits(const JsonTable& resources);
    void ReadHelpers(const JsonTable& resources);
    void ReadExtraData(const JsonTable& resources);
    void BuildFromCache(const std::vector<Record>& hits, const std::vector<Record>& helpers);
    void CheckForRemovedObjects();

    void AddHitID(const std::string& id);
    void AddHelperID(const std::string& id);
    bool IsCached(const std::string& id) const;
    Entry CacheEntry(const std::string& id) const;
    Record EntryRecord(const std::string& id, bool inSet) const;
    void MarkEntries(bool important);

    int64_t m_creationTime = 0;
    std::optional<std::string> m_creationKey;
    std::vector<std::string> m_order;
    // The id sets keep insertion order: "the first helper" depends on it.
    std::vector<std::string> m_hitOrder;
    std::unordered_set<std::string> m_hitObjectIDs;
    std::vector<std::string> m_helperOrder;
    std::unordered_set<std::string> m_helperObjectIDs;
    std::optional<std::vector<std::string>> m_serializableHitObjectIDs;
    std::optional<std::vector<std::string>> m_serializableHelperObjectIDs;
    ServerCache* m_cache = nullptr;
    std::optional<std::string> m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
    std::unordered_map<std::string, Entry> m_cacheFallback;
};

}  // namespace BNServer
