/*
 * Sends the player requests and turns their answers into delegate calls. Creation has its own
 * success path, which checks the answer before it reports the player; the fetch and the
 * single-field updates share one pair of callbacks that end in HandlePlayer or Error. Callbacks
 * that touch this object go through OnSelf and receive the instance as an argument instead of
 * capturing it. Creation and fetch use the client passed in, while updates name no server.
 */
#include "backend/player/PlayerServer.h"

#include <utility>

#include "backend/queue/Server.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/facade/Umbrella.h"
#include "platform/device/CrashReporter.h"
#include "platform/engine/Log.h"

namespace BNServer {
namespace {

// A null handler gives a null player, so callers need to test only the result.
std::shared_ptr<Player> FirstPlayer(ResponseObjectHandler* handler) {
    return handler ? handler->GetHitFromIndex<Player>(0) : nullptr;
}

}  // namespace

PlayerServer::PlayerServer(IDelegate* delegate) : BaseServer("BNServer.PlayerServer"), m_delegate(delegate) {}

BNCore::IServer::ErrorCallback PlayerServer::DelegateError() {
    return OnSelf<PlayerServer, const BNCore::ServerError&>(
        [](PlayerServer& self, const BNCore::ServerError&) {
            if (self.m_delegate) self.m_delegate->Error();
        });
}

// A null player is passed on, not filtered out, because the delegate still needs the answer
// itself: it may carry a consent record.
BNCore::IServer::ResponseCallback PlayerServer::DelegatePlayer() {
    return OnSelf<PlayerServer, BNCore::ResponseObjectHandler*>(
        [](PlayerServer& self, BNCore::ResponseObjectHandler* core) {
            ResponseObjectHandler* handler = ResponseObjectHandler::From(core);
            if (self.m_delegate) self.m_delegate->HandlePlayer(FirstPlayer(handler), handler);
        });
}

void PlayerServer::CreatePlayer(Server& server, const std::optional<JsonTable>& abGroups) {
    // Remembered before the request is queued, so NewPlayerSuccess can reach the same client. The
    // weak pointer keeps a pending creation from extending that client's life.
    m_creationServer = server.weak_from_this();
    // Stays empty when there is no core or no language code; the request then carries an empty
    // locale.
    std::string locale;
    if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core())
        locale = core->DeviceGetLanguageCode().value_or(std::string());
    PlayersRequest::CreateUser(
        server, locale,
        OnSelf<PlayerServer, const BNCore::ServerError&>(
            [](PlayerServer& self, const BNCore::ServerError& error) { self.NewPlayerError(error); }),
        OnSelf<PlayerServer, BNCore::ResponseObjectHandler*>(
            [](PlayerServer& self, BNCore::ResponseObjectHandler* core) {
                self.NewPlayerSuccess(ResponseObjectHandler::From(core));
            }),
        {}, abGroups);
}

void PlayerServer::NewPlayerSuccess(ResponseObjectHandler* handler) {
    std::shared_ptr<Player> player = FirstPlayer(handler);
    const bool hasKey = handler && handler->GetCreationKey() && !handler->GetCreationKey()->empty();
    if (player && hasKey) {
        if (m_delegate) m_delegate->PlayerCreated(std::move(player));
        return;
    }
    // The client keeps any id and key an answer carries; from an answer that is not a usable
    // creation they must not become this install's identity.
    if (std::shared_ptr<Server> server = m_creationServer.lock()) {
        const std::optional<std::string> answeredId = handler ? handler->GetObjectId() : std::nullopt;
        // Clears the identity only when it is the one this answer brought: a stored "p1" is wiped
        // by an answered "p1", while a stored "p0" stays. An answer without an id clears nothing.
        if (answeredId && server->GetAuthPlayerId() == *answeredId) server->GetAuthPlayer().SaveAuth("", "");
    }
    // Built as a server error so that a failed check takes the same logging and delegate path as a
    // failed request.
    JsonTable error;
    error.Set("code", JsonValue(Server::NO_CODE_RETURNED));
    // Reaching this point with a player means that the key was the missing part.
    error.Set("status", JsonValue(player ? "no creation key in the answer" : "no player in the answer"));
    NewPlayerError(BNCore::ServerError(std::move(error)));
}

void PlayerServer::NewPlayerError(const BNCore::ServerError& error) {
    const JsonTable& table = error.Table();
    const JsonValue* code = table.Find("code");
    // A code that is absent and one that ToInt64 cannot convert both end as -2 in the log line.
    const std::optional<int64_t> codeNumber = code ? code->ToInt64() : std::nullopt;
    const std::string status = error.HasStatus() ? error.Status() : std::string("none");
    engine::CrashReporter& reporter = engine::CrashReporter::Get();
    reporter.LogLine("NewPlayerError code: " + std::to_string(codeNumber.value_or(-2)) +
                     ", status: " + status);
    reporter.LogException(std::string("NewPlayerError"));
    if (m_delegate) m_delegate->Error();
}

void PlayerServer::GetPlayer(Server& server, const std::string& playerID) {
    PlayersRequest::UsersOptions options;
    options.m_playerIDs = {playerID};
    // Of the requests made here only the fetch carries this group: creation passes an empty one,
    // and updates leave the options' default.
    options.requestGroupId = GetRequestGroup();
    PlayersRequest::GetUsers(server, playerID, options, DelegateError(), DelegatePlayer(), {});
}

// Shared end of the single-field updates. Each caller fills one option and empty options are not
// sent, so the other player fields stay out of the request. For the same reason an empty value
// cannot clear a field through these calls.
void PlayerServer::Update(const std::string& playerID, const PlayersRequest::UpdateOptions& options) {
    PlayersRequest::UpdateUser(playerID, options, DelegateError(), DelegatePlayer(), {});
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerID,
                                             const std::string& advertisingIDHash) {
    PlayersRequest::UpdateOptions options;
    options.m_advertisingID = advertisingIDHash;
    Update(playerID, options);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token) {
    PlayersRequest::UpdateOptions options;
    options.m_notificationToken = token;
    Update(playerID, options);
}

void PlayerServer::UpdatePlayer(const std::string& playerID, const std::string& countryCode) {
    PlayersRequest::UpdateOptions options;
    options.m_countryCode = countryCode;
    Update(playerID, options);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID) {
    PlayersRequest::UpdateOptions options;
    options.m_vendorID = vendorID;
    Update(playerID, options);
}

void PlayerServer::UpdateAcquisition(const std::string& playerID,
                                     std::shared_ptr<Player::Acquisition> acquisition) {
    PlayersRequest::UpdatePlayerAcquisitionDataOptions options;
    options.m_playerID = playerID;
    options.m_acquisition = std::move(acquisition);
    // Both callbacks do nothing, so neither outcome reaches the delegate and the answer does not
    // refresh the stored player.
    PlayersRequest::UpdatePlayerAcquisitionData(
        options, [](const BNCore::ServerError&) {}, [](BNCore::ResponseObjectHandler*) {});
}

}  // namespace BNServer
