#pragma once
#include <string>

namespace engine {

// A loaded, shared, read-mostly resource (data asset, texture, clip...). Resources caches them by
// path; UnloadUnused drops those nothing else holds.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& GetResourcePath() const { return m_resourcePath; }
    // Runs once a data asset's authored fields are read; an engine::Error thrown here fails the load
    // (with the file named), so an asset can refuse values that are each fine but not together.
    virtual void OnLoaded() {}

private:
    friend class ResourceCache;
    std::string m_resourcePath;
};

}  // namespace engine
