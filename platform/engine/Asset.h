#pragma once
#include <string>

namespace engine {

// A loaded, shared, read-mostly resource (data asset, texture, clip...). Resources caches them by
// path; UnloadUnused drops those nothing else holds.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& GetResourcePath() const { return m_resourcePath; }

private:
    friend class ResourceCache;
    std::string m_resourcePath;
};

}  // namespace engine
