#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/webresources/WebImageTypes.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/WorldService.h"

namespace engine {
class Texture2D;
class WebRequest;
class World;
}  // namespace engine

namespace BNCore {

// The web-image loader's memory of one world: the memory cache, the running work by cancel key,
// the waiting lists and the disk operations now running. Lives with the world, so a test's images
// never reach the next test.
class WebImageState : public engine::WorldService {
public:
    using SuccessCallback = std::function<void(const ServerImage&)>;

    struct CacheImage {
        std::weak_ptr<engine::Texture2D> weakReference;
        bool isCached = false;
        int64_t timeStamp = 0;  // UTC epoch ms when it entered the cache
    };

    explicit WebImageState(engine::World&) {}

    std::map<uint64_t, CacheImage> s_cachedImages;
    // Cancel key -> image key -> the web request to abort on cancel (none for every registration
    // the loader makes: cancelling lets a download finish into the memory cache).
    std::map<std::string, std::map<uint64_t, std::shared_ptr<engine::WebRequest>>> s_onGoingRequests;
    // A url (downloads) or a cache file path (disk loads) -> the success callbacks waiting for it.
    std::map<std::string, std::vector<SuccessCallback>> s_callbacks;
    int s_IO_OperationsCounter = 0;
    std::optional<std::string> m_prefixURL;
};

}  // namespace BNCore
