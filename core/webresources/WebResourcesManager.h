#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/services/IWebResourcesManager.h"
#include "platform/engine/Routine.h"

namespace engine {
class World;
}

namespace BNCore::WebResources {

// Files fetched from the content endpoint and kept in the persistent data folder
// ("WebResourcesCachedData/<MD5 of the url>.<extension>"), with a list of what is cached
// ("WebResourcesCachedList", JSON) saved after every change. Downloads run on the persistent
// CoroutineHelper; one address is downloaded once at a time. Made by the boot and held for the run
// (as a shared object: its downloads hold it weakly and end quietly if it goes).
class WebResourcesManager : public IWebResourcesManager,
                            public std::enable_shared_from_this<WebResourcesManager> {
public:
    static constexpr int64_t MIN_EXPIRE_TIME_SECONDS = 259200;
    // Where resources come from unless configured: a content-delivery base address ending in "/".
    static constexpr const char* DEFAULT_CONTENT_ENDPOINT = "https://content.rotharvester.invalid/";
    // The longest file extension kept from a url; anything longer, or with other than letters and
    // digits, is stored as "bin".
    static constexpr size_t MAX_FORMAT_LENGTH = 10;

    struct CacheData {
        std::string url;
        int64_t timeStamp = 0;  // epoch seconds of the last use
        std::string format;
    };

    // Lets the boot make this service (a maker for IWebResourcesManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    static std::string CACHED_DATA_LIST_PATH();
    static std::string CACHED_RESOURCES_PATH();
    // The url's text after its last "." when it is 1 to MAX_FORMAT_LENGTH letters or digits, else "bin":
    // a url can never name a path outside the cache folder.
    static std::string FormatOf(const std::string& url);
    static std::string ComposeResourcePath(const std::string& url, const std::string& format);

    void Initialise() override;
    void CacheResource(const std::string& url, const std::string& resourceId, Callback del) override;
    std::optional<std::string> GetCachedResource(const std::string& url) const override;
    bool IsResourceCached(const std::string& url) const override { return IsResourceCached(url, false); }
    // A listed url whose file is gone is dropped from the list (and the list saved).
    bool IsResourceCached(const std::string& url, bool updateTimeStamp) const;
    std::optional<std::string> GetResourcePath(const std::string& url) const;
    void SetExpireDate(int64_t timeInSeconds) { m_expireTimeSeconds = timeInSeconds; }
    int64_t ExpireTimeSeconds() const { return m_expireTimeSeconds; }
    // Drops entries unused for longer than the expiry age from the list; their files stay.
    void RemoveExpiredResources();
    // Deletes the file of a cached url; its entry goes at the next IsResourceCached.
    void DeleteFromDisk(const std::string& url);

    void SetContentEndpoint(std::string endpoint) { m_contentEndpoint = std::move(endpoint); }
    const std::string& ContentEndpoint() const { return m_contentEndpoint; }
    const std::map<std::string, CacheData>& CachedResources() const { return m_cachedResources; }
    bool IsDownloading(const std::string& address) const;

private:
    void Load();
    void SaveList() const;
    static engine::Routine Download(std::weak_ptr<WebResourcesManager> self, std::string url,
                                    std::string resourceId, std::string format, Callback del);

    // Mutable: asking whether a url is cached forgets a listed file that is gone.
    mutable std::map<std::string, CacheData> m_cachedResources;
    std::vector<std::string> m_downloadingResources;
    int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
    std::string m_contentEndpoint = DEFAULT_CONTENT_ENDPOINT;
};

}  // namespace BNCore::WebResources
