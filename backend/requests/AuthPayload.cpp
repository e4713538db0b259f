/*
 * Turns a Request and the current AuthDetails into the method, URL and body of one send. Prepare
 * picks the URL, has CreateAuthPayload build and sign the block, then puts that block in the query
 * string for GET or in a JSON body for other methods. Building the block also writes to the
 * request: its data receives the URL, and its signature is stored for reuse by later sends.
 */
#include "backend/requests/AuthPayload.h"

#include "backend/json/JSON.h"
#include "backend/requests/AuthDetails.h"
#include "backend/requests/Request.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "platform/net/UrlEscape.h"

namespace BNServer {

std::string AuthPayload::CreateAuthURLPrefix(const std::string& baseUri, const std::string& endpoint,
                                             const std::string& uriObject, const std::string& action) {
    std::string url = baseUri + endpoint;
    // Empty parts are left out with their slash: base "B/", endpoint "player", no object and
    // action "save" give "B/player/save". Nothing is escaped here.
    if (!uriObject.empty()) url += "/" + uriObject;
    if (!action.empty()) url += "/" + action;
    return url;
}

std::string AuthPayload::CallUrl(const Request& request, const std::string& baseUri) {
    if (!request.urlOverride.empty()) return request.urlOverride;
    return CreateAuthURLPrefix(baseUri, request.endpoint, request.uriObject, request.action);
}

JsonTable AuthPayload::CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& auth) {
    JsonTable block;
    block.Set("install_id", JsonValue(auth.authInstallId));
    block.Set("game_id", JsonValue(GAME_ID));
    block.Set("game_edition_id", JsonValue(auth.authGameEditionId));
    block.Set("game_edition_version", JsonValue(BNCore::Application::GetApplicationVersion()));
    block.Set("auth_resource_variant", JsonValue(auth.authResourceVariant));
    block.Set("utc_offset", JsonValue(request.utcOffset));
    // The URL is part of the signed text, so it must be set before GetJson. The same string is
    // then sent and signed, which keeps the two identical to the byte.
    request.requestData.uri = uri;
    const std::string text = request.requestData.GetJson();
    block.Set("request_data", JsonValue(text));

    // The creation time inside the text is fixed, so a resend to the same URL normally gives the
    // same text and keeps its signature, even if there is no key now.
    const bool signatureStillFits = !request.requestHash.empty() && request.requestHashData == text;
    if (!signatureStillFits) {
        if (!auth.authCreationKey.empty()) {
            request.requestHash = BNCore::Crypto::GetHMAC(auth.authCreationKey, text);
            request.requestHashData = text;
        } else {
            // A signature of other text would only be refused by the backend.
            request.requestHash.clear();
            request.requestHashData.clear();
        }
    }
    if (!request.requestHash.empty()) block.Set("request_data_hash", JsonValue(request.requestHash));
    if (!auth.authPlayerId.empty()) block.Set("auth_player_id", JsonValue(auth.authPlayerId));
    // Added last so that these members can replace standard ones.
    if (request.unAuthPayload) {
        for (const auto& [name, value] : *request.unAuthPayload) block.Set(name, value);
    }
    return block;
}

std::string AuthPayload::SerializePayload(const JsonTable& payload) {
    std::string query;
    for (const auto& [name, value] : payload) {
        std::string text;
        // Text goes out without JSON quotes: a = "x", b = null and c = 3 give "a=x&b=null&c=3&"
        // before the last "&" is cut.
        if (const std::string* plain = value.TryGet<std::string>()) {
            text = *plain;
        } else if (value.IsNull()) {
            text = "null";
        } else {
            text = JSON::JsonEncode(value).value_or("null");
        }
        query += engine::UrlEscape(name) + "=" + engine::UrlEscape(text) + "&";
    }
    if (!query.empty()) query.pop_back();
    return query;
}

PreparedCall AuthPayload::Prepare(Request& request, const std::string& baseUri, const AuthDetails& auth) {
    PreparedCall call;
    call.method = request.doHeadRequest ? "HEAD" : request.method;
    const std::string url = CallUrl(request, baseUri);
    // A full-URL call leaves before CreateAuthPayload, so no identity field or signature is added
    // to it.
    if (!request.urlOverride.empty()) {
        call.url = url;
        if (request.method != "GET") {
            const std::string& ready = request.requestData.argsString.value_or(std::string());
            call.body = ready.empty() ? std::string("null") : ready;
            call.jsonContentType = true;
        }
        return call;
    }
    const JsonTable block = CreateAuthPayload(request, url, auth);
    // The test uses the request's own method, not call.method, so a HEAD made from a GET still
    // carries its block in the query.
    if (request.method == "GET") {
        call.url = url + "?" + SerializePayload(block);
        return call;
    }
    call.url =
        auth.authPlayerId.empty() ? url : url + "?auth_player_id=" + engine::UrlEscape(auth.authPlayerId);
    call.body = JSON::JsonEncode(JsonValue(block)).value_or("null");
    call.jsonContentType = true;
    return call;
}

}  // namespace BNServer
