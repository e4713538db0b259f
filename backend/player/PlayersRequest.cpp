/*
 * Builds and queues the calls to the users endpoint. Each operation pairs a Build function, which
 * only assembles the Request, with a queueing step that adds the group and the callbacks. Creation
 * and fetch go straight to the server they are given; the others go through RequestBuilding::Add
 * and pass its optional result back. Query and update options write their fields into the request
 * arguments through UpdateArgs, whereas creation and Facebook sign-in put their data in
 * unAuthPayload.
 */
#include "backend/player/PlayersRequest.h"

#include <utility>

#include "backend/events/RequestBuilding.h"
#include "backend/queue/Server.h"
#include "core/utils/VendorID.h"

namespace BNServer {
namespace {

// Empty means not given: the key stays out instead of being sent with empty text.
void SetIfNotEmpty(JsonTable& args, const char* key, const std::string& value) {
    if (!value.empty()) args.Set(key, JsonValue(value));
}

}  // namespace

void PlayersRequest::UsersOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // The list keeps the caller's order and any duplicates, and "player_ids" is set even when
    // there are no ids.
    JsonList ids;
    for (const std::string& id : m_playerIDs) ids.emplace_back(id);
    args.Set("player_ids", JsonValue(std::move(ids)));
}

// Only filled fields are added. With just m_countryCode set to "SE", args gains "country" and none
// of the other eight keys.
void PlayersRequest::UpdateOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    SetIfNotEmpty(args, "country", m_countryCode);
    SetIfNotEmpty(args, "facebook_auth_code", m_facebookAuthCode);
    SetIfNotEmpty(args, "facebook_id", m_facebookID);
    SetIfNotEmpty(args, "facebook_business_token", m_facebookBusinessToken);
    SetIfNotEmpty(args, "name", m_name);
    SetIfNotEmpty(args, "push_notification_token", m_notificationToken);
    SetIfNotEmpty(args, "advertising_id", m_advertisingID);
    SetIfNotEmpty(args, "vendor_id", m_vendorID);
    SetIfNotEmpty(args, "adjust_id", m_adjustID);
}

void PlayersRequest::UpdatePlayerAcquisitionDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // Unlike the fields of UpdateOptions, this key is present even without data, and then holds
    // null.
    args.Set("acquisition", m_acquisition ? JsonValue(m_acquisition->GenerateHashTable(false)) : JsonValue());
}

// Fields go in as they are, empty ones included, so the payload has the same nine keys whatever
// the caller filled. Some keys differ from their members' names: m_socialID goes out as
// "facebook_id" and m_authToken as "facebook_auth_code".
JsonTable PlayersRequest::FBAuthOptions::GeneratePayload() const {
    JsonTable payload;
    payload.Set("auth_player_id", JsonValue(m_playerID));
    payload.Set("facebook_id", JsonValue(m_socialID));
    payload.Set("facebook_business_token", JsonValue(m_businessToken));
    payload.Set("facebook_auth_code", JsonValue(m_authToken));
    payload.Set("install_id", JsonValue(m_installID));
    payload.Set("locale", JsonValue(m_locale));
    payload.Set("game_id", JsonValue(m_gameID));
    payload.Set("game_edition_id", JsonValue(m_editionID));
    payload.Set("game_edition_version", JsonValue(m_editionVersion));
    return payload;
}

std::shared_ptr<Request> PlayersRequest::BuildCreateUser(const std::string& locale,
                                                         const std::optional<JsonTable>& abGroups) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("POST", ENDPOINT);
    // Of the requests built here only the creation sets this flag, and only the fetch sets
    // ignoreFrozenRequestsFlag; updates and the Facebook sign-in set neither.
    request->forceDoRequest = true;
    JsonTable payload;
    payload.Set("locale", JsonValue(locale));
    // Without groups the key is left out, while an empty table is still sent, so the two cases
    // stay distinct.
    if (abGroups) payload.Set("client_ab_groups", JsonValue(*abGroups));
    payload.Set("vendor_id", JsonValue(BNCore::VendorID::Get()));
    // No uriObject is set, unlike in the fetch and the updates, because a new install has no
    // player id to address yet.
    request->unAuthPayload = std::move(payload);
    return request;
}

std::shared_ptr<Request> PlayersRequest::BuildGetUsers(const std::string& playerID,
                                                       const UsersOptions& options) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("GET", ENDPOINT, options);
    // The id in the URI is separate from the "player_ids" that the options write. Nothing here
    // compares the two, so the caller keeps them in step, as PlayerServer::GetPlayer does by using
    // one id for both.
    request->uriObject = playerID;
    request->ignoreFrozenRequestsFlag = true;
    return request;
}

std::shared_ptr<Request> PlayersRequest::BuildUpdateUser(const std::string& playerID,
                                                         const UpdateOptions& options) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("PUT", ENDPOINT, options);
    request->uriObject = playerID;
    return request;
}

std::shared_ptr<Request> PlayersRequest::BuildUpdatePlayerAcquisitionData(
    const UpdatePlayerAcquisitionDataOptions& options) {
    std::shared_ptr<Request> request = RequestBuilding::NewCall("PUT", ENDPOINT, options);
    // The id travels inside the options here, but their UpdateArgs does not write it, so this line
    // is what ties the request to a player.
    request->uriObject = options.m_playerID;
    return request;
}

// The options are used twice: NewCall takes them as it does for other requests, and
// GeneratePayload supplies the sign-in fields. The player is named by "auth_player_id" in the
// payload, not by uriObject.
std::shared_ptr<Request> PlayersRequest::BuildFacebookAuthenticate(const FBAuthOptions& options) {
    std::shared_ptr<Request> request =
        RequestBuilding::NewCall("POST", ENDPOINT, options, "facebook-authenticate");
    request->unAuthPayload = options.GeneratePayload();
    return request;
}

std::string PlayersRequest::CreateUser(Server& server, const std::string& locale,
                                       BNCore::IServer::ErrorCallback error,
                                       BNCore::IServer::ResponseCallback success,
                                       BNCore::IServer::ResponseCallback cache,
                                       const std::optional<JsonTable>& abGroups) {
    // A creation has no options object, so the empty group and the zero stand where the fetch
    // passes its options' group and cache timeout.
    return server.QueueRequest(BuildCreateUser(locale, abGroups), "", std::move(error), std::move(success),
                               std::move(cache), 0);
}

std::string PlayersRequest::GetUsers(Server& server, const std::string& playerID, const UsersOptions& options,
                                     BNCore::IServer::ErrorCallback error,
                                     BNCore::IServer::ResponseCallback success,
                                     BNCore::IServer::ResponseCallback cache) {
    // The group and the cache timeout are handed to the queue beside the request, from the same
    // options that built it.
    return server.QueueRequest(BuildGetUsers(playerID, options), options.requestGroupId, std::move(error),
                               std::move(success), std::move(cache), options.cacheTimeOut);
}

std::optional<std::string> PlayersRequest::UpdateUser(const std::string& playerID,
                                                      const UpdateOptions& options,
                                                      BNCore::IServer::ErrorCallback error,
                                                      BNCore::IServer::ResponseCallback success,
                                                      BNCore::IServer::ResponseCallback cache) {
    // No server is named here. The result of Add is returned unchanged, so a caller must allow for
    // none.
    return RequestBuilding::Add(BuildUpdateUser(playerID, options), options.requestGroupId, std::move(error),
                                std::move(success), std::move(cache), options.cacheTimeOut);
}

std::optional<std::string> PlayersRequest::UpdatePlayerAcquisitionData(
    const UpdatePlayerAcquisitionDataOptions& options, BNCore::IServer::ErrorCallback error,
    BNCore::IServer::ResponseCallback success) {
    // Neither a cache callback nor options.cacheTimeOut is handed to Add, so its defaults apply to
    // both.
    return RequestBuilding::Add(BuildUpdatePlayerAcquisitionData(options), options.requestGroupId,
                                std::move(error), std::move(success));
}

std::optional<std::string> PlayersRequest::FacebookaAuthenticate(const FBAuthOptions& options,
                                                                 BNCore::IServer::ErrorCallback error,
                                                                 BNCore::IServer::ResponseCallback success,
                                                                 BNCore::IServer::ResponseCallback cache) {
    // The cache callback is handed on but options.cacheTimeOut is not, so Add's default timeout
    // applies.
    return RequestBuilding::Add(BuildFacebookAuthenticate(options), options.requestGroupId, std::move(error),
                                std::move(success), std::move(cache));
}

}  // namespace BNServer
