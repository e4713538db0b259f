/*
 * Serves a picture from memory, disk or the network, in that order, and hands it to callbacks.
 * Request makes the choice; Download and LoadFromDisk run as routines over several frames, both
 * end a success in Finish, and a download then goes on to Save. They meet in WebImageState:
 * waiting callbacks by url or path, registrations by cancel key, weak references to pictures, and
 * a count of disk operations. A registration that is gone when the work ends means it was
 * cancelled, so Finish calls nobody but still fills the memory cache.
 */
#include "core/webresources/WebImage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/brenlo/CoroutineHelper.h"
#include "core/singletons/WebImageRequests.h"
#include "core/webresources/ImageCacheTimeoutSource.h"
#include "core/webresources/WebImageLoader.h"
#include "core/webresources/WebImageState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/World.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/Files.h"

namespace BNCore {

namespace {
int64_t NowMs() {
    return engine::WallClock::Current()->NowEpochMs();
}

void CallProgress(const WebImage::ProgressCallback& progress, float value, bool done) {
    if (progress) progress(ProgressResponse{value, done});
}

// A decoded picture, or none when the bytes are not one.
std::shared_ptr<engine::Texture2D> Decode(const std::string& bytes) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.empty() || !texture->LoadImage(data, bytes.size())) return nullptr;
    return texture;
}
}  // namespace

WebImageState& WebImage::State() {
    return engine::World::Require().Service<WebImageState>();
}

void WebImage::Start(engine::Routine routine) {
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (!host) {
        engine::Log::Warning("WebImage: no routine host (the app is quitting); the request is dropped");
        return;
    }
    host->Run(std::move(routine));
}

uint64_t WebImage::Key(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // Read as unsigned, since a negative char would be sign-extended and alter the upper bits of
    // the hash. The key also names the disk file, so a change to this function orphans the copies
    // already saved.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string WebImage::CacheFilePath(uint64_t key) {
    return engine::DataPaths::TemporaryCachePath() + "/CACHE" + std::to_string(key);
}

double WebImage::CacheTimeoutSeconds() {
    // The built-in age is a floor: a remote value of 7200000 ms gives 7200 seconds, while 3600000
    // ms gives 3600 and leaves 4320 in force.
    double limit = DEFAULT_CACHE_TIMEOUT;
    engine::World* world = engine::World::Current();
    auto* source = world ? world->FindService<ImageCacheTimeoutSource>() : nullptr;
    if (source) {
        if (std::optional<int64_t> remote = source->Read())
            limit = std::max(limit, static_cast<double>(*remote / 1000));
    }
    return limit;
}

void WebImage::Install(engine::World& world) {
    world.Service<WebImageRequests>().SetLoader(std::make_shared<WebImageLoader>());
}

// ---------------------------------------------------------------- registrations

void WebImage::AddRequest(const std::string& cancelKey, uint64_t key,
                          std::shared_ptr<engine::WebRequest> request) {
    State().s_onGoingRequests[cancelKey][key] = std::move(request);
}

// The result tells whether the registration was still there, which is how Finish detects a
// cancellation.
bool WebImage::RemoveRequest(const std::string& cancelKey, uint64_t key) {
    auto& requests = State().s_onGoingRequests;
    auto found = requests.find(cancelKey);
    if (found == requests.end()) return false;
    if (found->second.erase(key) == 0) return false;
    if (found->second.empty()) requests.erase(found);
    return true;
}

void WebImage::CancelRequest(const std::string& cancelKey) {
    auto& requests = State().s_onGoingRequests;
    auto found = requests.find(cancelKey);
    if (found == requests.end()) return;
    for (auto& [key, request] : found->second) {
        if (request && request->IsSent() && !request->IsDone()) request->Abort();
    }
    requests.erase(found);
}

// ---------------------------------------------------------------- requests

void WebImage::Request(const std::string& host, const std::string& path, SuccessCallback successCallback,
                       FailedCallback failedCallback, ProgressCallback progressCallback,
                       const std::string& cancelKey, float requestTimeout) {
    std::string url = host;
    std::string tail = path;
    while (!url.empty() && url.back() == '/') url.pop_back();
    while (!tail.empty() && tail.front() == '/') tail.erase(tail.begin());
    Request(url + "/" + tail, std::move(successCallback), std::move(failedCallback),
            std::move(progressCallback), cancelKey, requestTimeout);
}

void WebImage::Request(const std::string& givenUrl, SuccessCallback successCallback,
                       FailedCallback failedCallback, ProgressCallback progressCallback,
                       const std::string& cancelKey, float requestTimeout) {
    WebImageState& state = State();
    std::string url = givenUrl;
    if (state.m_prefixURL && url.find("http") == std::string::npos) url = *state.m_prefixURL + url;
    // Taken from the completed url, so a relative path and the same address in full share one
    // memory entry and one disk file.
    const uint64_t key = Key(url);
    if (cancelKey.empty()) return;

    // Memory: a picture someone still holds.
    auto cached = state.s_cachedImages.find(key);
    if (cached != state.s_cachedImages.end()) {
        // The cache does not own its pictures: lock fails once the last outside holder is gone,
        // and otherwise keeps the picture alive during the callback.
        if (std::shared_ptr<engine::Texture2D> texture = cached->second.weakReference.lock()) {
            CallProgress(progressCallback, 1.0f, true);
            if (successCallback) successCallback(ServerImage{texture, true});
            return;
        }
    }

    // Disk: a copy young enough.
    const std::string path = CacheFilePath(key);
    if (engine::Files::Exists(path)) {
        const std::optional<int64_t> written = engine::Files::LastWriteTimeUtcMs(path);
        // A file whose time cannot be read gets an age above any limit and is downloaded again.
        const double ageSeconds = written ? static_cast<double>(NowMs() - *written) / 1000.0 : 1e300;
        if (ageSeconds < CacheTimeoutSeconds()) {
            auto& waiting = state.s_callbacks[path];
            // Only the request that finds the list empty starts a read; later ones for the same
            // file just join it.
            const bool created = waiting.empty();
            waiting.push_back(successCallback);
            if (created) Start(LoadFromDisk(path, key, std::move(successCallback), cancelKey));
            return;
        }
    }

    // A copy that is too old stays on disk; Save writes over it when the download succeeds.
    Start(Download(url, key, std::move(successCallback), std::move(failedCallback),
                   std::move(progressCallback), cancelKey, requestTimeout));
}

void WebImage::LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback, FailedCallback,
                                 ProgressCallback, const std::string& cancelKey) {
    const uint64_t key = Key(filePath);
    std::string path = filePath;
    for (size_t at = path.find("file://"); at != std::string::npos; at = path.find("file://"))
        path.erase(at, 7);
    Start(LoadFromDisk(path, key, std::move(successCallback), cancelKey));
}

void WebImage::ClearCache() {
    // Pictures in use stay alive, as only weak references are dropped; the next request for one
    // turns to its disk copy or a download.
    State().s_cachedImages.clear();
}

void WebImage::SetPrefixURL(const std::string& prefix) {
    State().m_prefixURL = prefix;
}

// ---------------------------------------------------------------- work

engine::Routine WebImage::Download(std::string url, uint64_t key, SuccessCallback successCallback,
                                   FailedCallback failedCallback, ProgressCallback progressCallback,
                                   std::string cancelKey, float requestTimeout) {
    {
        auto& callbacks = State().s_callbacks;
        // A request that joins adds only its success callback: progress, failure, timeout and
        // cancel key stay those of the request that started the download.
        auto waiting = callbacks.find(url);
        if (waiting != callbacks.end()) {
            // The running download serves this request too.
            waiting->second.push_back(std::move(successCallback));
            co_return;
        }
        callbacks[url].push_back(successCallback);
    }
    // The list goes when this download ends, whatever the outcome, so a later request starts anew.
    const auto dropList = [url] { State().s_callbacks.erase(url); };
    // Registration and list go before the callback runs, so a retry made inside it starts a new
    // download instead of joining this finished one.
    const auto fail = [&](const std::string& error) {
        RemoveRequest(cancelKey, key);
        dropList();
        if (failedCallback) failedCallback(error);
    };

    std::shared_ptr<engine::WebRequest> request;
    // Carries the message out of the handler, because C++ does not allow co_await inside a catch
    // block.
    std::string refused;
    try {
        request = engine::WebRequest::Get(url);
        request->Send();
    } catch (const std::exception& e) {
        refused = e.what();
    }
    if (!refused.empty()) {
        // Reported a frame later, as any failure: nothing is called back inside Request.
        co_await engine::NextFrame{};
        fail(refused);
        co_return;
    }
    // Registered without the request object, so CancelRequest has nothing to abort: it only
    // removes the entry, and the download runs on.
    AddRequest(cancelKey, key, nullptr);
    float timer = 0.0f;
    co_await engine::NextFrame{};
    for (;;) {
        timer += engine::Time::deltaTime();
        CallProgress(progressCallback, request->DownloadProgress(), request->IsDone());
        if (request->HasError()) {
            fail(request->Error());
            co_return;
        }
        // A body past the limit is refused as soon as its size is known, declared or received.
        const bool tooLarge = request->ContentLength() > MAX_SIZE_BYTES ||
                              static_cast<int64_t>(request->Body().size()) > MAX_SIZE_BYTES;
        // A body of exactly 1048576 bytes passes; 1048577 is refused.
        if (tooLarge) {
            request->Abort();
            fail(TOO_LARGE_ERROR);
            co_return;
        }
        if (request->IsDone()) {
            std::shared_ptr<engine::Texture2D> texture = Decode(request->Body());
            if (!texture) {
                fail("the answer is not an image");
                co_return;
            }
            Finish(url, key, texture, successCallback, cancelKey);
            dropList();
            // Saved last, so callers have their picture before the write waits for a free slot.
            co_await Save(request->Body(), key);
            co_return;
        }
        // Tested after completion, so an answer that is complete in the frame where the time runs
        // out still counts.
        if (requestTimeout != -1.0f && timer > requestTimeout) {
            request->Abort();
            fail(TIMEOUT_ERROR);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine WebImage::LoadFromDisk(std::string path, uint64_t key, SuccessCallback successCallback,
                                       std::string cancelKey) {
    // Lets five operations hold a slot and makes the sixth wait. The count is tested again after
    // each wait, since another routine may have taken the slot; no suspension lies between the
    // test and the increment.
    while (State().s_IO_OperationsCounter > MAX_IO_OPERATIONS_PER_FRAME - 1)
        co_await engine::WaitForEndOfFrame{};
    AddRequest(cancelKey, key, nullptr);
    ++State().s_IO_OperationsCounter;
    std::shared_ptr<engine::Texture2D> texture;
    if (std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(path))
        texture = Decode(std::string(bytes->begin(), bytes->end()));
    if (texture) {
        Finish(path, key, texture, successCallback, cancelKey);
    } else {
        // A copy that will not read or decode is dropped, so the next request downloads again.
        engine::Log::Warning("WebImage: the cached picture '" + path + "' is unreadable; it is removed");
        engine::Files::Delete(path);
        RemoveRequest(cancelKey, key);
    }
    State().s_callbacks.erase(path);
    // The slot is kept until the end of the frame although the read is over, which spreads a burst
    // of loads over several frames.
    co_await engine::WaitForEndOfFrame{};
    --State().s_IO_OperationsCounter;
}

engine::Routine WebImage::Save(std::string bytes, uint64_t key) {
    while (State().s_IO_OperationsCounter > MAX_IO_OPERATIONS_PER_FRAME - 1)
        co_await engine::WaitForEndOfFrame{};
    ++State().s_IO_OperationsCounter;
    const std::string folder = engine::DataPaths::TemporaryCachePath();
    // Without the folder the write is skipped and the slot is released all the same. A write also
    // renews the file time from which Request measures the age.
    if (engine::DataPaths::EnsureExists(folder))
        engine::Files::WriteAllBytes(CacheFilePath(key), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    co_await engine::WaitForEndOfFrame{};
    --State().s_IO_OperationsCounter;
}

void WebImage::Finish(const std::string& url, uint64_t key, const std::shared_ptr<engine::Texture2D>& texture,
                      const SuccessCallback& successCallback, const std::string& cancelKey) {
    WebImageState& state = State();
    if (RemoveRequest(cancelKey, key)) {
        if (!state.s_callbacks.empty()) {
            // Copied: a callback may start a new request for the same url.
            auto waiting = state.s_callbacks.find(url);
            const std::vector<SuccessCallback> callbacks =
                waiting != state.s_callbacks.end() ? waiting->second : std::vector<SuccessCallback>{};
            for (const SuccessCallback& callback : callbacks)
                if (callback) callback(ServerImage{texture, false});
        } else if (successCallback) {
            successCallback(ServerImage{texture, false});
        }
    }
    // Looked up only after the callbacks, which may change the map through ClearCache or a new
    // request and invalidate an earlier iterator.
    auto cached = state.s_cachedImages.find(key);
    if (cached == state.s_cachedImages.end()) {
        state.s_cachedImages[key] = WebImageState::CacheImage{texture, false, NowMs()};
    } else if (cached->second.weakReference.expired()) {
        // An entry whose picture is still held stays as it is; only an expired one is replaced.
        cached->second = WebImageState::CacheImage{texture, false, NowMs()};
    }
}

}  // namespace BNCore
