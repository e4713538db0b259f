#pragma once
#include <functional>
#include <optional>
#include <string>

namespace BNCore {

// Downloaded resources cached on disk.
class IWebResourcesManager {
public:
    // Told whether the resource is now cached.
    using Callback = std::function<void(bool)>;

    virtual ~IWebResourcesManager() = default;
    virtual void Initialise() = 0;
    virtual void CacheResource(const std::string& url, const std::string& resourceId, Callback del) = 0;
    // The file path when cached and present.
    virtual std::optional<std::string> GetCachedResource(const std::string& url) const = 0;
    virtual bool IsResourceCached(const std::string& url) const = 0;
};

}  // namespace BNCore
