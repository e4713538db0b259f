#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace BNServer {
class ResponseObjectHandler;
}

namespace BNGameSettings {

// The settings client's call: GET "games-settings" naming the cached object "settings", kept on
// disk, no response time-out; not marked to go before a player exists.
class GameSettingsRequest {
public:
    static constexpr const char* ENDPOINT = "games-settings";

    struct Callbacks {
        std::function<void(BNServer::ResponseObjectHandler*)> success;
        std::function<void(BNServer::ResponseObjectHandler*)> cache;
        std::function<void()> fail;
    };

    // The queue key, or none when there is no backend client to queue it.
    static std::optional<std::string> RequestGameSettings(int64_t cacheTimeout, Callbacks callbacks);
};

}  // namespace BNGameSettings
