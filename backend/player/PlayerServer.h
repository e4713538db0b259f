#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/events/BaseServer.h"
#include "backend/json/JsonValue.h"
#include "backend/player/PlayersRequest.h"
#include "backend/records/Player.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

class ResponseObjectHandler;
class Server;

// The "users" endpoint's client: creates, fetches and updates the backend player and tells its
// delegate (the player handler) what came back. Made with std::make_shared; the delegate must
// outlive it.
class PlayerServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        // A fetched or updated player (none when the answer held no player), with its answer.
        virtual void HandlePlayer(std::shared_ptr<Player> player, ResponseObjectHandler* handler) = 0;
        // The backend created this install's player; its identity is saved.
        virtual void PlayerCreated(std::shared_ptr<Player> player) = 0;
        virtual void Error() = 0;
    };

    explicit PlayerServer(IDelegate* delegate);

    // Asks the backend to create the player, with the device's language as locale.
    void CreatePlayer(Server& server, const std::optional<JsonTable>& abGroups);
    void GetPlayer(Server& server, const std::string& playerID);
    void UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& advertisingIDHash);
    void UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token);
    void UpdatePlayer(const std::string& playerID, const std::string& countryCode);
    void UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID);
    void UpdateAcquisition(const std::string& playerID, std::shared_ptr<Player::Acquisition> acquisition);

    // The creation answer: its first hit must be a player and it must carry a creation key, else the
    // creation failed (the identity the client may have kept from it is taken back).
    void NewPlayerSuccess(ResponseObjectHandler* handler);
    // Logs "NewPlayerError code: <code, -2 when absent>, status: <status, "none" when absent>" and an
    // exception record "NewPlayerError" to the crash reporter, then tells the delegate.
    void NewPlayerError(const BNCore::ServerError& error);

private:
    void Update(const std::string& playerID, const PlayersRequest::UpdateOptions& options);
    BNCore::IServer::ErrorCallback DelegateError();
    BNCore::IServer::ResponseCallback DelegatePlayer();

    IDelegate* m_delegate;
    // The client the creation went to: its identity is taken back when the answer is unusable.
    std::weak_ptr<Server> m_creationServer;
};

}  // namespace BNServer
