#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/webresources/WebImageTypes.h"
#include "platform/engine/Routine.h"

namespace engine {
class Texture2D;
class WebRequest;
class World;
}  // namespace engine

namespace BNCore {

class WebImageState;

// Fetches pictures from the web for the service layer (the publishing banner is the one requester
// in this game). A picture is served from the memory cache while someone still holds it, else from
// its disk copy in the temporary cache folder while that is young enough, else downloaded (and
// then written to disk). Requests for one url that overlap share one download. Work runs as
// routines on the persistent CoroutineHelper; everything happens on the main thread, and no
// callback is ever called inside Request except for a memory-cache hit.
//
//     WebImage::Request("https://host/banner.png",
//         [](const ServerImage& image) { ... image.texture ... },
//         [](const std::string& error) { ... });
class WebImage {
public:
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    static constexpr double DEFAULT_CACHE_TIMEOUT = 4320.0;  // seconds a disk copy stays usable
    static constexpr int64_t MAX_SIZE_BYTES = 1048576;       // larger downloads are aborted
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    static constexpr const char* DEFAULT_URL_CANCEL_KEY = "default_url";
    static constexpr const char* DEFAULT_DISK_CANCEL_KEY = "default_disk";
    static constexpr const char* TIMEOUT_ERROR = "timeout";
    static constexpr const char* TOO_LARGE_ERROR = "image larger than 1048576 bytes";

    // `url` is a full address, or a path appended to the prefix set with SetPrefixURL (when the
    // text does not contain "http"). An empty cancel key starts nothing and calls nobody. A
    // failure (transport error, HTTP status of 400 or more, a body that is not an image, a body
    // over MAX_SIZE_BYTES, or `requestTimeout` seconds of scaled time when not -1) calls only
    // `failedCallback` of the request that started the download.
    static void Request(const std::string& url, SuccessCallback successCallback,
                        FailedCallback failedCallback = {}, ProgressCallback progressCallback = {},
                        const std::string& cancelKey = DEFAULT_URL_CANCEL_KEY, float requestTimeout = -1.0f);
    // `host` and `path` joined with exactly one "/" between them.
    static void Request(const std::string& host, const std::string& path, SuccessCallback successCallback,
                        FailedCallback failedCallback = {}, ProgressCallback progressCallback = {},
                        const std::string& cancelKey = DEFAULT_URL_CANCEL_KEY, float requestTimeout = -1.0f);
    // Work started under the key still runs (downloads still fill the memory cache) but calls
    // no success callback.
    static void CancelRequest(const std::string& cancelKey);
    // Loads a picture file ("file://" removed) through the disk path; no waiting list.
    static void LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback,
                                  FailedCallback failedCallback = {}, ProgressCallback progressCallback = {},
                                  const std::string& cancelKey = DEFAULT_DISK_CANCEL_KEY);
    // Empties the memory cache only.
    static void ClearCache();
    static void SetPrefixURL(const std::string& prefix);

    // The 64-bit key of a url or path (FNV-1a of its bytes).
    static uint64_t Key(const std::string& text);
    // The temporary cache folder + "/CACHE" + the key in decimal.
    static std::string CacheFilePath(uint64_t key);
    // Seconds a disk copy may be old: 4320, or the remote imageCacheTimeout / 1000 when larger.
    static double CacheTimeoutSeconds();

    // Registrations of running work by cancel key.
    static void AddRequest(const std::string& cancelKey, uint64_t key,
                           std::shared_ptr<engine::WebRequest> request);
    static bool RemoveRequest(const std::string& cancelKey, uint64_t key);

    // Makes this loader the one BaseBehaviour::ImageRequest reaches in `world`.
    static void Install(engine::World& world);

private:
    static WebImageState& State();
    static void Start(engine::Routine routine);
    static engine::Routine Download(std::string url, uint64_t key, SuccessCallback successCallback,
                                    FailedCallback failedCallback, ProgressCallback progressCallback,
                                    std::string cancelKey, float requestTimeout);
    static engine::Routine LoadFromDisk(std::string path, uint64_t key, SuccessCallback successCallback,
                                        std::string cancelKey);
    static engine::Routine Save(std::string bytes, uint64_t key);
    static void Finish(const std::string& url, uint64_t key,
                       const std::shared_ptr<engine::Texture2D>& texture,
                       const SuccessCallback& successCallback, const std::string& cancelKey);
};

}  // namespace BNCore
