/*
 * Moves the backend cache between memory and the data folder. Loading takes the first text it can
 * get from the numbered generations, the bzip-named file, the plain file and the baked resource,
 * in that order, then has ParseBody read it and Restore apply it. Legacy JSON is read instead when
 * there is neither a local file of those names nor a baked resource. Saving builds and wraps the
 * whole body first, then rotates the generation files under m_cacheWriteLock. The readers answer
 * failure with nullopt, so a loader can move on to its next source.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "backend/cache/CacheEnvelope.h"
#include "backend/cache/ServerCacheImpl.h"
#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/requests/Request.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/utils/VendorID.h"
#include "platform/device/CrashReporter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNServer {

namespace {
// The new generation is written here first, completely and durably, before any rotation.
constexpr const char* NEW_GENERATION_SUFFIX = ".new";

// The number is appended straight to the base name: 1 is the file the last save produced, 2 the
// one it displaced.
std::string GenerationName(int32_t generation) {
    return std::string(ServerCache::SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + std::to_string(generation);
}

// The rotation needs a rename that replaces an existing target, as POSIX gives, because the second
// generation is usually there already. whyNot is touched only on failure.
bool RenameFile(const std::string& from, const std::string& to, std::string& whyNot) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    whyNot = "rename of " + from + " failed: " + std::strerror(errno);
    return false;
}
}  // namespace

std::optional<std::string> ServerCache::Impl::ReadRawFile(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    // No cache file of ours is larger than its body limit (compression only shrinks it): a larger
    // one is not read into memory at all.
    std::error_code error;
    // The error_code form reports a file that vanished since the check above through error instead
    // of throwing. A file of exactly MAX_BODY_BYTES still passes.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(MAX_BODY_BYTES)) return std::nullopt;
    std::string bytes;
    if (engine::FileOps::ReadWhole(path, bytes) != 0) return std::nullopt;
    return bytes;
}

// One reason covers a missing file, an oversized one and a failed read, since ReadRawFile does not
// tell them apart. The limit is passed on to Unwrap because a small compressed file can hold a far
// larger body.
std::optional<std::string> ServerCache::Impl::ReadEnvelopeFile(const std::string& path, std::string& whyNot) {
    std::optional<std::string> bytes = ReadRawFile(path);
    if (!bytes) {
        whyNot = "missing or unreadable";
        return std::nullopt;
    }
    return CacheEnvelope::Unwrap(*bytes, MAX_BODY_BYTES, whyNot);
}

std::optional<std::string> ServerCache::Impl::ReadCurrentGeneration(ServerCache& cache) {
    // The stored choice serves one call: -1 means none, and a choice is reset to -1 before its
    // file is tried, so a file that cannot be loaded is not chosen again at the next start.
    const int32_t chosen = engine::PlayerPrefs::GetInt(FILE_TO_LOAD, -1);
    if (chosen != -1) {
        cache.m_fileToLoad = chosen;
        engine::PlayerPrefs::SetInt(FILE_TO_LOAD, -1);
    }
    // With m_fileToLoad at 1 this tries generation 1, then raises the number to 2 and tries that.
    // A later call in the same run then begins at 2. At the int32_t maximum the number is not
    // raised, which avoids signed overflow, and the same file is tried twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string whyNot;
        const std::string path = cache.PathOf(GenerationName(cache.m_fileToLoad));
        if (std::optional<std::string> body = ReadEnvelopeFile(path, whyNot)) return body;
        engine::Log::Warning("Backend cache: " + path + " not read (" + whyNot + ")");
        // The generation before; the number stays raised for the rest of the run.
        if (attempt == 0 && cache.m_fileToLoad < std::numeric_limits<int32_t>::max()) ++cache.m_fileToLoad;
    }
    return std::nullopt;
}

void ServerCache::LoadCache() {
    const bool localFiles = engine::Files::Exists(PathOf(SAVE_CACHE_SERIALIZED)) ||
                            engine::Files::Exists(PathOf(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP)) ||
                            engine::Files::Exists(PathOf(GenerationName(1))) ||
                            engine::Files::Exists(PathOf(GenerationName(2)));
    // The baked resource counts only while a World is current; without one, loading depends on
    // files alone.
    const bool baked = engine::World::Current() != nullptr && engine::Resources::Exists(BAKED_CACHE_RESOURCE);
    // Legacy text is read only when none of the newer sources exists. A newer file that exists but
    // cannot be read does not lead here.
    if (!localFiles && !baked) {
        Impl::LoadLegacyText(*this);
        return;
    }

    std::optional<std::string> body;
    bool fromLocal = false;
    std::string whyNot;
    // With neither generation on disk the call is skipped, which leaves a stored FILE_TO_LOAD
    // choice unspent and logs no warnings about absent files.
    if (engine::Files::Exists(PathOf(GenerationName(1))) ||
        engine::Files::Exists(PathOf(GenerationName(2)))) {
        body = Impl::ReadCurrentGeneration(*this);
    }
    if (!body && engine::Files::Exists(PathOf(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP))) {
        body = Impl::ReadEnvelopeFile(PathOf(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP), whyNot);
    }
    // This file carries no envelope, so its bytes are the body itself. A missing file gives
    // nullopt, which needs no separate test.
    if (!body) body = Impl::ReadRawFile(PathOf(SAVE_CACHE_SERIALIZED));
    // Must be settled before the baked copy is tried, because it decides below whether a parse
    // failure may delete the local files.
    fromLocal = body.has_value();
    if (!body && baked) {
        if (const auto bytes = engine::Resources::LoadBytes(BAKED_CACHE_RESOURCE)) {
            body = CacheEnvelope::Unwrap(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), MAX_BODY_BYTES,
                whyNot);
            if (!body) engine::Log::Warning("Backend cache: the baked copy is unreadable (" + whyNot + ")");
        }
    }
    if (!body) return;  // nothing readable: the cache stays empty

    whyNot.clear();
    // Parsing finishes before Restore runs, so a bad body leaves the cache as it was. The step
    // back to an older generation happens when reading or unwrapping fails, not when parsing does.
    std::optional<Impl::Contents> contents = Impl::ParseBody(*body, whyNot);
    if (!contents) {
        engine::Log::Warning("Backend cache: the cache body is unreadable (" + whyNot + ")");
        // The second pass relies on the deletion: with the local files gone fromLocal is false, so
        // a baked body that does not parse ends the load instead of starting it again.
        if (fromLocal) {
            // The local files are of no use: start again from the baked copy or the legacy text.
            NukeLocalCache();
            LoadCache();
        }
        return;
    }
    Impl::Restore(*this, std::move(*contents));
}

// Reads one JSON object with up to three tables: documents, queued calls and stored answers. Each
// table is optional, and an entry of the wrong shape is skipped without giving up the rest. The
// bundled text stands in when the data file cannot be read and a World is current.
void ServerCache::Impl::LoadLegacyText(ServerCache& cache) {
    std::optional<std::string> text = ReadRawFile(cache.PathOf(SAVE_FILE));
    if (!text && engine::World::Current() != nullptr)
        text = engine::Resources::LoadText(LEGACY_CACHE_RESOURCE);
    if (!text) return;
    const JsonValue root = JSON::JsonDecode(*text);
    const JsonTable* table = root.TryGet<JsonTable>();
    if (table == nullptr) return;

    const JsonValue* documentsValue = table->Find("cached_objects");
    if (const JsonTable* documents = documentsValue ? documentsValue->TryGet<JsonTable>() : nullptr) {
        for (const auto& [id, value] : *documents) {
            const JsonTable* fields = value.TryGet<JsonTable>();
            const JsonValue* type = fields ? fields->Find("object_type") : nullptr;
            const std::string* name = type ? type->TryGet<std::string>() : nullptr;
            // A document already in the cache wins over the legacy one with the same id.
            if (name == nullptr || cache.m_cachedObjects.count(id) != 0) continue;
            std::shared_ptr<ServerObjectBase> record = ServerObjectFactory::CreateInstance(*name);
            if (!record) continue;
            record->ParseResponse(*fields, true);
            record->SetWriteToDisk(true);
            auto entry = std::make_shared<CacheItem>();
            entry->objectData = std::move(record);
            // The entry's age counts from this load; no time is taken from the legacy text.
            entry->createdTime = Now();
            cache.m_cachedObjects[id] = std::move(entry);
        }
    }
    if (const JsonValue* queued = table->Find("cached_queue")) {
        if (const JsonTable* calls = queued->TryGet<JsonTable>()) {
            for (const auto& [name, value] : *calls) {
                const JsonTable* fields = value.TryGet<JsonTable>();
                if (fields == nullptr) continue;
                auto request = std::make_shared<Request>();
                // Copies a field only when it is present and a string; otherwise the member keeps
                // the value a new Request has.
                const auto text = [fields](const char* key, std::string& out) {
                    if (const JsonValue* v = fields->Find(key)) {
                        if (const std::string* t = v->TryGet<std::string>()) out = *t;
                    }
                };
                text(METHOD, request->method);
                text(ENDPOINT, request->endpoint);
                text(URI_OBJECT, request->uriObject);
                text(ACTION, request->action);
                text(REQUEST_HASH, request->requestHash);
                if (const JsonValue* data = fields->Find("request_data")) {
                    if (const JsonTable* dataTable = data->TryGet<JsonTable>()) {
                        request->requestData = RequestData::FromHashtable(*dataTable);
                    }
                }
                request->retryRequestFromDisk = true;
                // The offset is the one in force now, not one from the file, and 0 when no hook
                // supplies it.
                request->utcOffset = cache.m_hooks.serverOffset ? cache.m_hooks.serverOffset() : 0;
                // Ownership passes to the hook. Without one the request is dropped when this pass
                // of the loop ends.
                if (cache.m_hooks.requeue) cache.m_hooks.requeue(std::move(request));
            }
        }
    }
    if (const JsonValue* answers = table->Find("cached_requests")) {
        if (const JsonTable* byKey = answers->TryGet<JsonTable>()) {
            for (const auto& [key, value] : *byKey) {
                const JsonTable* fields = value.TryGet<JsonTable>();
                if (fields == nullptr) continue;
                auto handler = std::make_shared<ResponseObjectHandler>(&cache);
                handler->LoadFromHashtable(*fields);
                handler->SetWriteToDiskFlag(true);
                // Unlike the documents above, a legacy answer replaces one already held under the
                // same key.
                cache.m_requestCache[key] = std::move(handler);
            }
        }
    }
}

// Suppose .gz1 holds A, .gz2 holds B and C is being saved. C goes to .gz1.new, A is renamed over
// B, then C becomes .gz1, leaving C and A. A failure while writing C leaves A and B in place.
bool ServerCache::Impl::WriteGenerations(ServerCache& cache, const std::string& fileBytes,
                                         std::string& whyNot) {
    const std::string newest = cache.PathOf(GenerationName(1));
    const std::string previous = cache.PathOf(GenerationName(2));
    const std::string incoming = newest + NEW_GENERATION_SUFFIX;
    if (!engine::DataPaths::EnsureExists(cache.m_folder)) {
        whyNot = "the data folder " + cache.m_folder + " cannot be made";
        return false;
    }
    engine::AtomicFile::Options options;
    options.faultHook = cache.m_writeFaultHook;
    const engine::AtomicFile::Result written = engine::AtomicFile::Replace(incoming, fileBytes, options);
    if (!written.ok) {
        whyNot = written.Describe();
        return false;
    }
    // Only now, with the new generation safely on disk, does the good one move aside. A crash
    // between the two renames leaves ".gz2" (and the new file), never nothing.
    if (engine::Files::Exists(newest) && !RenameFile(newest, previous, whyNot)) return false;
    // If this fails, .gz1 is missing but .gz2 is good, and the next load steps on to it. The next
    // save then finds no .gz1 to move, so it does not disturb .gz2 before the new file takes its
    // place.
    if (!RenameFile(incoming, newest, whyNot)) return false;
    // Renames change the folder, not the file's contents, so the folder needs its own sync for
    // them to survive a power loss.
    engine::FileOps::SyncFolderOf(newest);
    return true;
}

void ServerCache::Impl::ReportWriteFailure(ServerCache& cache, const std::string& reason) {
    engine::Log::Error("Failed to serialize. Reason: " + reason);
    // Without a World the failure reaches the log only.
    if (engine::World::Current() == nullptr) return;
    const std::string playerId = cache.m_hooks.playerId ? cache.m_hooks.playerId() : std::string();
    engine::CrashReporter& reporter = engine::CrashReporter::Get();
    reporter.LogLine("WriteOutSerializeCache failed, vendorID: " + BNCore::VendorID::Get() +
                     ", playerID: " + playerId);
    reporter.LogException(std::string("WriteOutSerializeCache"));
}

// The flag is ignored. whyNot holds the reason from whichever stage failed: building, compressing
// or writing.
bool ServerCache::WriteOutSerializeCache(bool) {
    std::string whyNot;
    std::optional<std::string> body = Impl::BuildBody(*this, whyNot);
    std::optional<std::string> file;
    if (body) {
        file = CacheEnvelope::Wrap(*body);
        if (!file) whyNot = "compression failed";
    }
    if (file) {
        // Every save uses the same .new name and the same two targets, so two rotations running at
        // once could mix their files.
        const std::lock_guard<std::mutex> guard(m_cacheWriteLock);
        if (Impl::WriteGenerations(*this, *file, whyNot)) return true;
    }
    Impl::ReportWriteFailure(*this, whyNot);
    return false;
}

void ServerCache::NukeLocalCache() {
    m_cachedObjects.clear();
    m_requestCache.clear();
    // The .new file goes too, so that no unfinished save is left behind. SAVE_FILE is not in the
    // list, which lets LoadCache still fall back to the legacy text after a wipe.
    for (const std::string& name :
         {std::string(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP), GenerationName(1), GenerationName(2),
          std::string(SAVE_CACHE_SERIALIZED), GenerationName(1) + NEW_GENERATION_SUFFIX}) {
        const std::string path = PathOf(name);
        if (engine::Files::Exists(path)) engine::Files::Delete(path);
    }
}

}  // namespace BNServer
