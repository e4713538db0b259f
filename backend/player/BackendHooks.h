#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNServer {

// What the backend client needs from the settings module, which sits above it: the app fills these
// at start-up (before the boot scene loads); an empty hook does nothing (or answers none).
class BackendHooks : public engine::WorldService {
public:
    explicit BackendHooks(engine::World&) {}
    // The current world's hooks (throws engine::Error without a world).
    static BackendHooks& Current();

    // Registers the remote settings record under "game"; run at its place among the built-in
    // record types when the backend client starts.
    std::function<void()> registerGameSettings;
    // Sends the analytics event "player_created" with the player's country and segment ids.
    std::function<void(const std::string& country, const std::vector<std::string>& segmentIds)>
        sendPlayerCreated;
    // Sends the analytics event "hashed_ad_id" with the hashed advertising id.
    std::function<void(const std::string& hashedAdvertisingId)> sendHashedAdvertisingId;
    // The store link of the remote settings ("links"."appstoreAndroidURL"); none while there are
    // no settings or no links.
    std::function<std::optional<std::string>()> storeLink;
};

}  // namespace BNServer
