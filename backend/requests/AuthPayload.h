#pragma once
#include <optional>
#include <string>

#include "backend/json/JsonValue.h"

namespace BNServer {

class AuthDetails;
class Request;

// What one send of a call puts on the wire.
struct PreparedCall {
    std::string method;
    std::string url;                  // query string included
    std::optional<std::string> body;  // none: no body
    bool jsonContentType = false;     // "Content-Type: application/json"
};

// The auth block that goes with every backend call, its signature and where it travels.
class AuthPayload {
public:
    static constexpr const char* GAME_ID = "rotharvester";

    // base + endpoint, then "/" + object id and "/" + action when each is not empty.
    static std::string CreateAuthURLPrefix(const std::string& baseUri, const std::string& endpoint,
                                           const std::string& uriObject, const std::string& action);
    // The block, in this order: "install_id", "game_id", "game_edition_id", "game_edition_version",
    // "auth_resource_variant", "utc_offset", "request_data" (the request data written with `uri` =
    // the URL), "request_data_hash" (see below), "auth_player_id" (when there is one); then the
    // request's unAuthPayload members, each replacing one of the same name.
    //
    // The hash is the request's stored signature while the "request_data" text is the one it was
    // made for; otherwise, with a creation key, Crypto::GetHMAC(creation key, that text), stored
    // with the text; otherwise absent.
    static JsonTable CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& auth);
    // name=value&... in the table's order, both URL-escaped; a text value as it is, null as "null",
    // any other value in its JSON form.
    static std::string SerializePayload(const JsonTable& payload);

    // The whole send: a backend call gets its block (GET: in the query string; others: as the JSON
    // body, with "?auth_player_id=" in the query when there is a player); a call with a full URL of
    // its own goes out as it is (a body only for methods other than GET: its ready text, else null).
    // "HEAD" replaces the method when the request asks for it.
    static PreparedCall Prepare(Request& request, const std::string& baseUri, const AuthDetails& auth);
    // The URL of a backend call without its query (the override for a full-URL call).
    static std::string CallUrl(const Request& request, const std::string& baseUri);
};

}  // namespace BNServer
