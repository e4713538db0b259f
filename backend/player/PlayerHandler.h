#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/player/PlayerServer.h"
#include "backend/records/Player.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/services/IPlayerHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace BNServer {

class ClientABTestSystem;
class Server;

// Makes sure the install has a backend player: creates it when no player id is stored (placing
// the install in its client A/B groups first), otherwise fetches it. Afterwards keeps the
// backend's copy up to date with the hashed advertising id and the push token, records the
// player's segments, hands the player's consent record to the consent module and raises
// ServerEvents.NewPlayer / GotPlayer. One per run, made with std::make_shared. Main thread only.
class PlayerHandler : public BNCore::IPlayerHandler,
                      public PlayerServer::IDelegate,
                      public std::enable_shared_from_this<PlayerHandler> {
public:
    PlayerHandler();
    ~PlayerHandler() override;

    // --- BNCore::IPlayerHandler ---
    // The server must be the backend client (BNServer::Server); the device settings the core's
    // (their handle or the manager itself), or none; the A/B system ours, or none.
    void Initialise(BNCore::IServer* server, BNCore::IDeviceSettingsManager* deviceSettings,
                    BNCore::IClientABTestSystem* clientABTestSystem) override;

    void CreateOrGetPlayer(ClientABTestSystem* clientABTestSystem);
    void CreatePlayer(ClientABTestSystem* clientABTestSystem);

    // --- PlayerServer::IDelegate ---
    void HandlePlayer(std::shared_ptr<Player> player, ResponseObjectHandler* handler) override;
    void PlayerCreated(std::shared_ptr<Player> player) override;
    void Error() override {}

    // --- listeners ---
    void HandleIDFAReceived(bool trackingAllowed);
    // An absent id arrives as the empty text.
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled);
    void GotNotificationToken(const std::string& token);
    void UpdatePlayerSegments(const JsonTable& extraData);

    const std::shared_ptr<Player>& GetPlayer() const { return m_player; }
    const std::optional<std::vector<std::string>>& GetSegmentIDs() const { return m_segmentIDs; }
    bool RequestedAdvertisingIDThisBoot() const { return m_requestedAdvertisingIDThisBoot; }

private:
    void SetPlayer(std::shared_ptr<Player> player);
    void RunAdvertisingIdPlugin();
    std::string PlayerID() const;

    std::shared_ptr<PlayerServer> m_playerServer;
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    bool m_sentCountryCode = false;  // nothing reads it
    std::weak_ptr<Server> m_server;
    engine::Ref<BNCore::DeviceSettingsManager> m_deviceSettingsManager;
    std::optional<std::vector<std::string>> m_segmentIDs;

    engine::Subscription m_notificationToken;
    engine::Subscription m_idfaReceived;
    engine::Subscription m_extraData;
};

}  // namespace BNServer
