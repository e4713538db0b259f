/*
 * Decides at start-up what survives a change of game version. InitialiseCache compares the stored
 * version with the running one and either just loads the cache or passes the change to
 * CleanAndLoadCache. That either keeps everything and applies diffs, when requests are frozen, or
 * wipes the cache and puts back chosen documents and undelivered requests. The new version is
 * recorded last, after the cache has been rebuilt.
 */
#include <algorithm>

#include "backend/cache/CacheEnvelope.h"
#include "backend/cache/CacheVersions.h"
#include "backend/cache/ServerCacheImpl.h"
#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/queue/Server.h"
#include "backend/requests/AuthDetails.h"
#include "backend/requests/Request.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNServer {

void ServerCache::Impl::ApplyDiff(ServerCache& cache, const std::string& version) {
    const std::string path = std::string(DIFF_RESOURCE_PREFIX) + version;
    if (engine::World::Current() == nullptr || !engine::Resources::Exists(path)) return;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return;
    const JsonValue root = JSON::JsonDecode(*text);
    const JsonTable* table = root.TryGet<JsonTable>();
    const JsonValue* objects = table ? table->Find("cached_objects") : nullptr;
    const JsonTable* documents = objects ? objects->TryGet<JsonTable>() : nullptr;
    if (documents == nullptr) {
        engine::Log::Warning("Backend cache: diff " + path + " is not a table of cached objects; skipped");
        return;
    }
    for (const auto& [id, value] : *documents) {
        const JsonTable* fields = value.TryGet<JsonTable>();
        if (fields == nullptr) continue;
        // A cached document is updated in place and keeps its createdTime, and its diff entry
        // needs no object_type. Only an id not yet cached needs the type, to create its record.
        if (const auto entry = cache.GetObject(id); entry && entry->objectData) {
            entry->objectData->ParseResponse(*fields, true);
            continue;
        }
        const JsonValue* type = fields->Find("object_type");
        const std::string* name = type ? type->TryGet<std::string>() : nullptr;
        std::shared_ptr<ServerObjectBase> record =
            name ? ServerObjectFactory::CreateInstance(*name) : nullptr;
        if (!record) continue;
        record->ParseResponse(*fields, true);
        record->SetWriteToDisk(true);
        auto entry = std::make_shared<CacheItem>();
        entry->objectData = std::move(record);
        entry->createdTime = Now();
        cache.m_cachedObjects[id] = std::move(entry);
    }
}

void ServerCache::CleanAndLoadCache(const std::vector<std::string>& typesToKeep,
                                    const std::vector<std::string>& diffVersions) {
    const bool frozen = m_hooks.requestsFrozen && m_hooks.requestsFrozen();
    if (frozen) {
        LoadCache();
        // Diffs are applied in the order given, so where two set the same field the later one has
        // the last word. The other branch applies none.
        for (const std::string& version : diffVersions) Impl::ApplyDiff(*this, version);
    } else {
        // Keep the documents of the kept types, and every request still waiting to be delivered,
        // from the older file and then the current generation; the rest goes.
        std::vector<Impl::Contents::Document> kept;
        std::vector<std::shared_ptr<Request>> pending;
        // Bodies go in from older to newer, and the loops below depend on that order to let newer
        // data win.
        std::vector<std::optional<std::string>> bodies;
        std::string whyNot;
        if (engine::Files::Exists(PathOf(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP))) {
            bodies.push_back(Impl::ReadEnvelopeFile(PathOf(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP), whyNot));
        }
        if (engine::Files::Exists(PathOf(std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + "1")) ||
            engine::Files::Exists(PathOf(std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + "2"))) {
            bodies.push_back(Impl::ReadCurrentGeneration(*this));
        }
        for (const std::optional<std::string>& body : bodies) {
            if (!body) continue;
            whyNot.clear();
            std::optional<Impl::Contents> contents = Impl::ParseBody(*body, whyNot);
            if (!contents) continue;  // what cannot be read is not kept
            for (Impl::Contents::Document& document : contents->documents) {
                if (std::find(typesToKeep.begin(), typesToKeep.end(), document.type) != typesToKeep.end()) {
                    kept.push_back(std::move(document));
                }
            }
            // The newest readable body's requests stand for the ones before it.
            if (!contents->requests.empty()) pending = std::move(contents->requests);
        }
        // Everything to be kept must be in memory by now, because this deletes the files it came
        // from. LoadCache then starts from the baked copy or the legacy text.
        NukeLocalCache();
        LoadCache();
        // Kept documents go in after the load so that they replace baked ones with the same id. If
        // both bodies held an id, the current generation's copy is assigned last and stays.
        for (Impl::Contents::Document& document : kept) {
            document.record->SetWriteToDisk(true);
            auto entry = std::make_shared<CacheItem>();
            entry->objectData = std::move(document.record);
            entry->createdTime = Impl::Now();
            m_cachedObjects[document.id] = std::move(entry);
        }
        // If the older file held three requests and the current generation two, only those two are
        // queued; had the current one held none, the three would be.
        for (std::shared_ptr<Request>& request : pending) {
            request->retryRequestFromDisk = true;
            if (m_hooks.requeue) m_hooks.requeue(std::move(request));
        }
    }
    WriteOutSerializeCache(false);
}

// Returns true when the version differed and the cache was rebuilt, false after a plain load.
bool ServerCache::InitialiseCache(AuthDetails& auth, const std::string& currentVersion,
                                  const std::vector<std::string>& typesToKeep) {
    const std::string stored = auth.authGameEditionVersion;
    // Only equality is tested, so going back to an earlier version also takes the rebuild path.
    if (stored == currentVersion) {
        LoadCache();
        return false;
    }
    const bool newInstallation = stored.empty();
    if (newInstallation) {
        engine::PlayerPrefs::SetString(Server::INSTALLED_ON_VERSION_KEY, currentVersion);
    } else if (!engine::PlayerPrefs::HasKey(Server::INSTALLED_ON_VERSION_KEY)) {
        // An installation that never recorded its first version gets the stored one, the earliest
        // still known. A key already present is left alone.
        engine::PlayerPrefs::SetString(Server::INSTALLED_ON_VERSION_KEY, stored);
    }
    std::vector<std::string> diffs;
    // Diffs are gathered only for an existing installation with frozen requests. Otherwise the
    // list stays empty.
    if (!newInstallation && auth.freezeRequests && engine::World::Current() != nullptr &&
        engine::Resources::Exists(DIFF_VERSIONS_RESOURCE)) {
        if (const auto list = engine::Resources::LoadText(DIFF_VERSIONS_RESOURCE)) {
            diffs = CacheVersions::NewerThan(*list, stored);
        }
    }
    CleanAndLoadCache(typesToKeep, diffs);
    // Saved only after the rebuild, so a run that stops before this point still has the old
    // version stored and repeats the work at the next start.
    auth.authGameEditionVersion = currentVersion;
    auth.SaveToPlayerPreferences();
    return true;
}

}  // namespace BNServer
