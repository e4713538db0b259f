#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/records/Player.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

class Server;

// The "users" endpoint's calls. The creation and the fetch go straight to the backend client (they
// are the calls that exist before, or establish, the player); updates go through the facade.
class PlayersRequest {
public:
    static constexpr const char* ENDPOINT = "users";

    class UsersOptions : public BaseOptions {
    public:
        // Adds "player_ids".
        void UpdateArgs(JsonTable& args) const override;
        std::vector<std::string> m_playerIDs;
    };

    // Every member that is not empty is sent, in a fixed order (see UpdateArgs).
    class UpdateOptions : public BaseOptions {
    public:
        // Adds, when not empty and in this order: "country", "facebook_auth_code", "facebook_id",
        // "facebook_business_token", "name", "push_notification_token", "advertising_id",
        // "vendor_id", "adjust_id".
        void UpdateArgs(JsonTable& args) const override;
        std::string m_countryCode;
        std::string m_facebookAuthCode;
        std::string m_facebookBusinessToken;
        std::string m_name;
        std::string m_facebookID;
        std::string m_notificationToken;
        std::string m_advertisingID;
        std::string m_vendorID;
        std::string m_adjustID;
    };

    class UpdatePlayerAcquisitionDataOptions : public BaseOptions {
    public:
        // Adds "acquisition": the record's full table.
        void UpdateArgs(JsonTable& args) const override;
        std::string m_playerID;
        std::shared_ptr<Player::Acquisition> m_acquisition;
    };

    class FBAuthOptions : public BaseOptions {
    public:
        // The payload of the social log-in, sent outside the auth block.
        JsonTable GeneratePayload() const;
        std::string m_playerID;
        std::string m_socialID;
        std::string m_businessToken;
        std::string m_authToken;
        std::string m_installID;
        std::string m_locale;
        std::string m_gameID;
        std::string m_editionID;
        std::string m_editionVersion;
    };

    // POST "users": goes out before any player exists; "locale", "client_ab_groups" (only when
    // there are groups) and "vendor_id" travel outside the signed data.
    static std::shared_ptr<Request> BuildCreateUser(const std::string& locale,
                                                    const std::optional<JsonTable>& abGroups);
    // GET "users/<id>", sent while requests are frozen too.
    static std::shared_ptr<Request> BuildGetUsers(const std::string& playerID, const UsersOptions& options);
    // PUT "users/<id>".
    static std::shared_ptr<Request> BuildUpdateUser(const std::string& playerID,
                                                    const UpdateOptions& options);
    static std::shared_ptr<Request> BuildUpdatePlayerAcquisitionData(
        const UpdatePlayerAcquisitionDataOptions& options);
    // POST "users/facebook-authenticate".
    static std::shared_ptr<Request> BuildFacebookAuthenticate(const FBAuthOptions& options);

    // Queued on `server` directly, group empty, no cache time-out. The backend client saves the
    // identity the answer carries before `success` runs.
    static std::string CreateUser(Server& server, const std::string& locale,
                                  BNCore::IServer::ErrorCallback error,
                                  BNCore::IServer::ResponseCallback success,
                                  BNCore::IServer::ResponseCallback cache,
                                  const std::optional<JsonTable>& abGroups);
    // Queued on `server` directly with the options' group and cache time-out.
    static std::string GetUsers(Server& server, const std::string& playerID, const UsersOptions& options,
                                BNCore::IServer::ErrorCallback error,
                                BNCore::IServer::ResponseCallback success,
                                BNCore::IServer::ResponseCallback cache);
    // Queued through the facade (none without a backend client).
    static std::optional<std::string> UpdateUser(const std::string& playerID, const UpdateOptions& options,
                                                 BNCore::IServer::ErrorCallback error,
                                                 BNCore::IServer::ResponseCallback success,
                                                 BNCore::IServer::ResponseCallback cache);
    static std::optional<std::string> UpdatePlayerAcquisitionData(
        const UpdatePlayerAcquisitionDataOptions& options, BNCore::IServer::ErrorCallback error,
        BNCore::IServer::ResponseCallback success);
    static std::optional<std::string> FacebookaAuthenticate(const FBAuthOptions& options,
                                                            BNCore::IServer::ErrorCallback error,
                                                            BNCore::IServer::ResponseCallback success,
                                                            BNCore::IServer::ResponseCallback cache);
};

}  // namespace BNServer
