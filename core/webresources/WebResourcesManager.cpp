/*
 * Keeps downloaded files on disk beside a JSON list that maps each url to its last-use time and
 * extension. Initialise reads that list into m_cachedResources, and the queries answer from this
 * map. CacheResource reports success at once for a file already present; otherwise it starts
 * Download, a routine spanning frames that writes the file, adds the entry and saves the list.
 * Initialise has to come before the first CacheResource, because a save writes just what the map
 * holds and would replace the stored list.
 */
#include "core/webresources/WebResourcesManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/boot/BootFactories.h"
#include "core/brenlo/CoroutineHelper.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/Files.h"

namespace BNCore::WebResources {

void WebResourcesManager::RegisterWithBoot(engine::World& world) {
    // Hands over a maker, not an instance. The make_shared matters: weak_from_this in
    // CacheResource yields an owner only for a manager held by a shared_ptr.
    world.Service<BootFactories>().Register<IWebResourcesManager>(
        [] { return std::make_shared<WebResourcesManager>(); });
}

std::string WebResourcesManager::CACHED_DATA_LIST_PATH() {
    return engine::DataPaths::PersistentDataPath() + "/WebResourcesCachedList";
}

std::string WebResourcesManager::CACHED_RESOURCES_PATH() {
    return engine::DataPaths::PersistentDataPath() + "/WebResourcesCachedData";
}

std::string WebResourcesManager::FormatOf(const std::string& url) {
    const size_t dot = url.rfind('.');
    if (dot == std::string::npos) return "bin";
    const std::string format = url.substr(dot + 1);
    // Rejecting everything but ASCII letters and digits also handles urls whose last dot is not an
    // extension: "a.com/pic" gives "com/pic", which holds a slash and becomes "bin", as does
    // "png?v=2", while "x/pic.png" gives "png".
    const bool plain = !format.empty() && format.size() <= MAX_FORMAT_LENGTH &&
                       std::all_of(format.begin(), format.end(),
                                   [](unsigned char c) { return std::isalnum(c) != 0 && c < 128; });
    return plain ? format : "bin";
}

std::string WebResourcesManager::ComposeResourcePath(const std::string& url, const std::string& format) {
    // The hash turns a url of any length into a fixed-length file name without separators. The dot
    // is put back because FormatOf looks for one: "png" goes in as ".png" and comes out as "png",
    // while an empty format goes in as "." and comes out as "bin".
    return CACHED_RESOURCES_PATH() + "/" + Encryption::CalculateMD5Hash(url) + "." + FormatOf("." + format);
}

// ---------------------------------------------------------------- the list

void WebResourcesManager::Initialise() {
    Load();
}

void WebResourcesManager::Load() {
    // Emptied first, so a missing or unreadable list leaves an empty cache rather than entries
    // from an earlier load.
    m_cachedResources.clear();
    const std::string path = CACHED_DATA_LIST_PATH();
    if (!engine::Files::Exists(path)) return;
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    std::optional<JsonValue> tree = text ? JsonSerializer::JsonDecode(*text) : std::nullopt;
    if (!tree || !tree->IsObject()) {
        engine::Log::Warning("WebResourcesManager: the cache list '" + path +
                             "' is unreadable; it is deleted");
        engine::Files::Delete(path);
        return;
    }
    for (const auto& [url, value] : tree->AsObject()) {
        // One malformed entry is skipped without giving up the rest of the list.
        if (!value.IsObject()) continue;
        const JsonObject& entry = value.AsObject();
        const JsonValue* stamp = entry.Find("timeStamp");
        const JsonValue* format = entry.Find("format");
        if (!stamp || !format || !format->IsString()) continue;
        // A stamp that is not a whole number counts as 0, the oldest age, so the entry goes at the
        // next RemoveExpiredResources unless it is used before that. The format is checked again
        // because it comes from a file and ends up in a path.
        CacheData data{url, stamp->ToInt64().value_or(0), FormatOf("." + format->AsString())};
        m_cachedResources[url] = std::move(data);
    }
}

void WebResourcesManager::SaveList() const {
    JsonObject list;
    for (const auto& [url, data] : m_cachedResources) {
        JsonObject entry;
        entry.Set("url", data.url);
        entry.Set("timeStamp", data.timeStamp);
        entry.Set("format", data.format);
        list.Set(url, std::move(entry));
    }
    // The whole list is rewritten on each save. A failure is only logged, so the map in memory
    // stays ahead of the file until a later save succeeds.
    std::optional<std::string> text = JsonSerializer::JsonEncode(list);
    const std::string folder = engine::DataPaths::PersistentDataPath();
    if (!text || !engine::DataPaths::EnsureExists(folder) ||
        !engine::Files::WriteAllText(CACHED_DATA_LIST_PATH(), *text))
        engine::Log::Error("WebResourcesManager: the cache list could not be saved");
}

// ---------------------------------------------------------------- queries

bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) const {
    auto found = m_cachedResources.find(url);
    if (found == m_cachedResources.end()) return false;
    // The list alone is not proof: the file may have been removed by DeleteFromDisk or from
    // outside, so the disk is asked each time.
    if (!engine::Files::Exists(ComposeResourcePath(url, found->second.format))) {
        m_cachedResources.erase(found);
        SaveList();
        return false;
    }
    if (updateTimeStamp) {
        // Renewing the stamp restarts the expiry age. CacheResource asks for this;
        // GetCachedResource does not, so merely fetching a path does not keep an entry alive.
        found->second.timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveList();
    }
    return true;
}

std::optional<std::string> WebResourcesManager::GetResourcePath(const std::string& url) const {
    auto found = m_cachedResources.find(url);
    if (found == m_cachedResources.end()) return std::nullopt;
    // Composed from the list without looking at the disk, so the path may name a file that is
    // gone; GetCachedResource checks first.
    return ComposeResourcePath(url, found->second.format);
}

std::optional<std::string> WebResourcesManager::GetCachedResource(const std::string& url) const {
    if (!IsResourceCached(url, false)) return std::nullopt;
    return GetResourcePath(url);
}

bool WebResourcesManager::IsDownloading(const std::string& address) const {
    return std::find(m_downloadingResources.begin(), m_downloadingResources.end(), address) !=
           m_downloadingResources.end();
}

void WebResourcesManager::RemoveExpiredResources() {
    const int64_t now = TimeUtils::GetEpochTimeSeconds();
    bool dropped = false;
    for (auto it = m_cachedResources.begin(); it != m_cachedResources.end();) {
        // Strictly greater: with the default of 259200 seconds, an entry exactly that old stays
        // and one second more drops it.
        if (now - it->second.timeStamp > m_expireTimeSeconds) {
            it = m_cachedResources.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // Saved once after the loop, and not at all when nothing expired.
    if (dropped) SaveList();
}

void WebResourcesManager::DeleteFromDisk(const std::string& url) {
    if (std::optional<std::string> path = GetResourcePath(url)) engine::Files::Delete(*path);
}

// ---------------------------------------------------------------- caching

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId, Callback del) {
    if (url.empty()) {
        if (del) del(false);
        return;
    }
    if (IsResourceCached(url, true)) {
        if (del) del(true);
        return;
    }
    CoroutineHelper* host = CoroutineHelper::Instance();
    std::weak_ptr<WebResourcesManager> self = weak_from_this();
    // A manager without a shared_ptr owner gives an expired pointer. Download would then end at
    // its first lock without calling del, so the failure is reported here instead.
    if (!host || self.expired()) {
        engine::Log::Error("WebResourcesManager: cannot download '" + url +
                           "' (no routine host or no owner)");
        if (del) del(false);
        return;
    }
    host->Run(Download(std::move(self), url, resourceId, FormatOf(url), std::move(del)));
}

// Static, with its parameters taken by value: the routine outlives the call that started it, so it
// can rely neither on this nor on the caller's references.
engine::Routine WebResourcesManager::Download(std::weak_ptr<WebResourcesManager> self, std::string url,
                                              std::string resourceId, std::string format, Callback del) {
    std::string address;
    {
        auto manager = self.lock();
        if (!manager) co_return;
        address = manager->m_contentEndpoint + url;
        // Someone else is fetching this address, so wait frame by frame until it leaves the list.
        if (manager->IsDownloading(address)) {
            for (;;) {
                manager.reset();  // held only between frames, never across one
                co_await engine::NextFrame{};
                manager = self.lock();
                if (!manager) co_return;
                if (!manager->IsDownloading(address)) break;
            }
            // Asking again settles both outcomes: if the other download succeeded, the cache
            // answers true at once; if it failed, this call starts a download of its own.
            manager->CacheResource(url, resourceId, std::move(del));
            co_return;
        }
        // Listed before the request is sent, so that later calls for the same address wait instead
        // of fetching it twice.
        manager->m_downloadingResources.push_back(address);
    }

    std::shared_ptr<engine::WebRequest> request;
    bool succeeded = false;
    // An exception becomes a null request, which skips the wait and the write but still reaches
    // the end, where the address is taken off the list. Left there, it would keep later calls for
    // it waiting forever.
    try {
        request = engine::WebRequest::Get(address);
        request->Send();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("WebResourcesManager: ") + e.what());
        request.reset();
    }
    while (request && !request->IsDone()) co_await engine::NextFrame{};

    // Locked again after the wait; if the manager has gone, nothing is written and del is not
    // called. No frame passes from here on, so holding the lock does not prolong its life across
    // one.
    auto manager = self.lock();
    if (!manager) co_return;
    if (request && !request->HasError()) {
        const std::string folder = CACHED_RESOURCES_PATH();
        const std::string& body = request->Body();
        // The file is written before its entry is added, so a failed write leaves no entry
        // pointing at it and del receives false.
        if (engine::DataPaths::EnsureExists(folder) &&
            engine::Files::WriteAllBytes(ComposeResourcePath(url, format),
                                         std::vector<uint8_t>(body.begin(), body.end()))) {
            manager->m_cachedResources[url] = CacheData{url, TimeUtils::GetEpochTimeSeconds(), format};
            manager->SaveList();
            succeeded = true;
        }
    } else if (request) {
        engine::Log::Warning("WebResourcesManager: '" + address + "' failed: " + request->Error());
    }
    // Done on success and failure alike, and before del, so a callback that requests the same url
    // again does not find it still listed as downloading.
    auto& downloading = manager->m_downloadingResources;
    downloading.erase(std::remove(downloading.begin(), downloading.end(), address), downloading.end());
    if (del) del(succeeded);
}

}  // namespace BNCore::WebResources
