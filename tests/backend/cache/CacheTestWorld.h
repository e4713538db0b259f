/*
 * Shared fixture for the cache tests: it builds caches that work on one data folder and gives raw
 * access to the files there. Since every cache made in a test uses the same folder, writing with
 * one and loading with the next plays an app restart.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cache/ServerCache.h"
#include "backend/json/JSON.h"
#include "backend/records/BackendRecordTypes.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/Player.h"
#include "backend/requests/Request.h"
#include "platform/storage/Files.h"
#include "tests/support/TestWorld.h"

// A world with the record types registered and a cache whose owner is played by the test: the
// requests it hands over for the file and the requests the cache queues again are plain lists.
class CacheTestWorld : public TestWorld {
protected:
    // Loading creates records by their type name, so the types must be known before any cache
    // reads a file.
    CacheTestWorld() { BNServer::RegisterBuiltInRecordTypes(); }

    // The hooks point back to the fixture and read its members at the time of the call, so a test
    // can change them after the cache was made. The cache must not outlive the fixture.
    std::unique_ptr<BNServer::ServerCache> MakeCache() {
        BNServer::ServerCache::Hooks hooks;
        hooks.pendingRequests = [this] { return m_pending; };
        hooks.requeue = [this](std::shared_ptr<BNServer::Request> request) { m_requeued.push_back(request); };
        hooks.serverNow = [] { return int64_t{1735480000000}; };
        hooks.serverOffset = [] { return int64_t{0}; };
        hooks.requestsFrozen = [this] { return m_frozen; };
        hooks.playerId = [] { return std::string("player-7"); };
        auto cache = std::make_unique<BNServer::ServerCache>(std::move(hooks));
        cache->SetFolder(DataDir());
        return cache;
    }

    // The text must decode to a JSON object, as the result is used without a check. With populate
    // false the record keeps its table and its fields stay unread until Populate.
    template <class T>
    static std::shared_ptr<T> Record(const std::string& json, bool populate = true) {
        auto record = std::make_shared<T>();
        record->ParseResponse(*BNServer::JSON::JsonDecode(json).TryGet<BNServer::JsonTable>(), populate);
        record->SetWriteToDisk(true);
        return record;
    }

    std::string PathOf(const std::string& name) const { return DataDir() + "/" + name; }
    // A missing file and an empty one both give an empty string; use Has to tell them apart.
    std::string Bytes(const std::string& name) const {
        auto bytes = engine::Files::ReadAllBytes(PathOf(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    void Put(const std::string& name, const std::string& bytes) const {
        engine::Files::CreateDirectories(DataDir());
        engine::Files::WriteAllBytes(PathOf(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    bool Has(const std::string& name) const { return engine::Files::Exists(PathOf(name)); }

    std::vector<std::shared_ptr<BNServer::Request>> m_pending;
    std::vector<std::shared_ptr<BNServer::Request>> m_requeued;
    bool m_frozen = false;
};
