#pragma once
#include <string>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
struct LaunchOptions;
}  // namespace engine

namespace BNServer {

// Where the backend client talks to, per world: the LIVE and UAT base addresses and the analytics
// stream address from the game's configuration file (assets/Resources/Configs/ServerAddresses),
// each replaced by its command-line flag when one was given (--backend-live, --backend-uat,
// --events-url), and the authority to trust (--backend-ca; the engine's web requests apply it).
// Base addresses always end in "/".
class ServerConfig : public engine::WorldService {
public:
    static constexpr const char* ADDRESSES_PATH = "Configs/ServerAddresses";

    explicit ServerConfig(engine::World&) {}

    // The current world's configuration (throws engine::Error without a world).
    static ServerConfig& Current();

    // Takes the flags that were given; the others keep the configuration file's values.
    void ApplyLaunchOptions(const engine::LaunchOptions& options);
    // Each throws engine::Error for an address that is not http(s) (or, for a base, has a query).
    void SetLiveBaseAddress(const std::string& address);
    void SetUatBaseAddress(const std::string& address);
    void SetEventStreamUrl(const std::string& url);
    void SetCaFile(const std::string& path) { m_caFile = path; }

    const std::string& LiveBaseAddress();
    const std::string& UatBaseAddress();
    const std::string& EventStreamUrl();
    // "" when the system's authorities are trusted.
    const std::string& CaFile() const { return m_caFile; }

private:
    void LoadFileOnce();

    bool m_loaded = false;
    std::string m_live;
    std::string m_uat;
    std::string m_events;
    std::string m_liveOverride;
    std::string m_uatOverride;
    std::string m_eventsOverride;
    std::string m_caFile;
};

}  // namespace BNServer
