/*
 * Turns recorded HTTP requests into answers of a small in-memory game backend and keeps what it
 * received for later inspection. A request enters through Handle, which passes the control path,
 * the forced status, the event stream, the auth block and the signature in that order, and only
 * then reaches an endpoint. Endpoints change the maps in State and wrap their documents with Hits
 * and Success, while failures leave through ErrorReply. Handle holds the State mutex for its whole
 * run, so the setters and getters called from other threads see a request either not at all or
 * fully applied.
 */
#include "apps/backend-standin/BackendProtocol.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {
namespace {

using nlohmann::json;

// Wall-clock milliseconds since the Unix epoch, used for document timestamps and, with the
// configured offset added, for the "time" of an answer.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Base64(const unsigned char* data, size_t size) {
    // Base64 writes 4 characters for every started group of 3 bytes: 32 bytes make 11 groups, so
    // 44 characters. EVP_EncodeBlock also writes a terminating NUL, which lands on the string's
    // own terminator.
    std::string out(4 * ((size + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<size_t>(written));
    return out;
}

// The key is used as the bytes of its text. A creation key is therefore not Base64-decoded first,
// and a client has to sign with the same text it was given.
std::string HmacBase64(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    return Base64(digest, length);
}

// The argument counts random bytes, not characters: RandomToken(32) returns 44 characters of
// Base64. It throws when the generator fails, so no token is made from an unfilled buffer.
std::string RandomToken(size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return Base64(data.data(), data.size());
}

// Gives 0 to 15, or -1 for a character that is no hex digit; Unescape relies on the negative value
// to recognise a malformed escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the client's query escaping: "+" is a space, %XX a byte.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // For "%2B" this is 2 * 16 + 11 = 43, the character "+". The decoded byte goes
            // straight to the output and is not looked at again, so an escaped plus does not turn
            // into a space.
            out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            // An incomplete or malformed escape lands here too and is kept literally: "100%" stays
            // "100%".
            out.push_back(text[i]);
        }
    }
    return out;
}

// Builds an object whose values are all strings, so a GET can be checked by the same code as a
// JSON body. A repeated name keeps its last value, and a name without "=" gets an empty string.
json ParseQuery(const std::string& query) {
    json out = json::object();
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        // The separators are found before unescaping, so an escaped "&" or "=" stays part of its
        // name or value. In "a=1&b" the pairs are "a=1" and "b"; the second ends at the query's
        // size, which pushes start past it and ends the loop.
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (!pair.empty()) {
            out[Unescape(pair.substr(0, eq))] = eq == std::string::npos ? "" : Unescape(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return out;
}

// Splits a body of JSON objects written one after another (no separator, no brackets).
std::vector<json> SplitObjects(const std::string& body) {
    std::vector<json> out;
    size_t start = std::string::npos;
    // Depth counts open braces outside strings. In {"a":{}}{"b":1} it runs 1, 2, 1, 0, reaching
    // zero at index 7, so the first slice is the 8 characters from index 0 and the next object
    // starts at index 8.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string and braces
                // after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            // Only the outermost brace marks the start of an event; nested ones just deepen the
            // count.
            if (depth++ == 0) start = i;
        } else if (c == '}' && depth > 0 && --depth == 0) {
            // Brace matching only finds the extent of an event. The parser, asked to return a
            // discarded value instead of throwing, decides whether the slice is valid JSON.
            json value = json::parse(body.substr(start, i - start + 1), nullptr, false);
            if (value.is_discarded() || !value.is_object())
                throw std::runtime_error("event is not a JSON object");
            out.push_back(std::move(value));
        } else if (depth == 0 && c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            throw std::runtime_error("text between events");
        }
    }
    // An object or string still open at the end means the batch was cut off, and the whole batch
    // is refused.
    if (depth != 0 || inString) throw std::runtime_error("unterminated event");
    return out;
}

Reply JsonReply(int status, const json& body) {
    return Reply{status, {{"Content-Type", "application/json"}}, body.dump(), {}, false};
}

Reply ErrorReply(int status, const std::string& message) {
    return JsonReply(status, json{{"message", message}, {"status", status}});
}

// Selects the forced statuses that carry the error body; other forced ones are sent empty. Errors
// that Handle raises itself, such as 401 or 404, have a body without asking here.
bool IsErrorBodyStatus(int status) {
    return status == 421 || status == 423 || status == 426 || status == 428 || status == 503;
}

}  // namespace

// The mutex guards everything here but the options, which are fixed once the constructor ends;
// Handle reads the base path before it takes the lock. The methods below do not lock and expect
// the caller to hold the mutex where they touch guarded fields.
struct BackendProtocol::State {
    Options options;
    mutable std::mutex mutex;
    int forcedStatus = 0;
    int forcedCount = 0;
    json settings = json::object();
    json extraData = json::object();
    std::map<std::string, json> players;
    std::map<std::string, std::string> creationKeys;
    std::map<std::string, json> consents;
    std::vector<std::string> events;
    std::vector<ProtocolCall> calls;
    int nextPlayer = 1;

    // Takes one forced answer when one is due.
    std::optional<int> TakeForced() {
        if (forcedStatus == 0 || forcedCount == 0) return std::nullopt;
        // With a count of 2 the first call lowers it to 1 and returns the status below; the second
        // reaches 0, clears the status and returns it for the last time. A negative count is not
        // decremented and so does not run out.
        if (forcedCount > 0 && --forcedCount == 0) {
            const int status = forcedStatus;
            forcedStatus = 0;
            return status;
        }
        return forcedStatus;
    }

    // The code goes into the envelope while the HTTP status is 200, so creating a player gives
    // HTTP 200 with an inner code of 201, and Calls() shows 200.
    Reply Success(int code, const std::string& message, json resources) const {
        if (!extraData.empty()) {
            if (!resources.contains("extra_data")) resources["extra_data"] = json::object();
            // Configured extra members are merged in one by one and replace members of the same
            // name.
            for (auto& [key, value] : extraData.items()) resources["extra_data"][key] = value;
        }
        const json inner = {{"status", {{"code", code}, {"message", message}}},
                            {"resources", std::move(resources)},
                            {"time", NowMs() + options.clockOffsetMs}};
        // The inner document is stored as a JSON string, so a client parses twice: first the
        // envelope, then the text in "response".
        return JsonReply(200, json{{"response", inner.dump()}});
    }

    // Wraps one document in the search-result shape: for "player-1" it gives {"hits": {"player-1":
    // ...}, "order": ["player-1"]}.
    static json Hits(const std::string& id, const json& document) {
        return json{{"hits", {{id, document}}}, {"order", json::array({id})}};
    }
};

BackendProtocol::BackendProtocol() : BackendProtocol(Options{}) {}

BackendProtocol::BackendProtocol(Options options) : m_state(std::make_unique<State>()) {
    // Makes the base path begin and end with a slash: "api" becomes "/api/" and an empty path
    // becomes "/". Handle depends on this when it matches the prefix and cuts the endpoint off
    // after it.
    if (options.basePath.empty() || options.basePath.front() != '/') options.basePath.insert(0, "/");
    if (options.basePath.back() != '/') options.basePath.push_back('/');
    m_state->options = std::move(options);
}

BackendProtocol::~BackendProtocol() = default;

// Replaces any handler set on the server before. A route configured there with the same method and
// path is answered first and hides the endpoint here, and such a request does not appear in
// Calls().
void BackendProtocol::Attach(BackendStandin& server) {
    server.SetHandler([this](const RecordedRequest& request) { return Handle(request); });
}

// Replaces any forced answer still pending; counts do not add up. A count of 0 forces nothing.
void BackendProtocol::ForceStatus(int status, int count) {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->forcedStatus = status;
    m_state->forcedCount = count;
}

void BackendProtocol::ClearForcedStatus() {
    // ForceStatus takes the lock itself. Locking here as well would deadlock, because the mutex is
    // not recursive.
    ForceStatus(0, 0);
}

void BackendProtocol::SetGameSettings(const std::string& text) {
    // Parsing comes before the lock and the assignment, so rejected text leaves the previous
    // settings in place.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error("settings: not a JSON object");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->settings = std::move(document);
}

void BackendProtocol::SetExtraData(const std::string& text) {
    json extra = json::parse(text, nullptr, false);
    if (extra.is_discarded() || !extra.is_object()) throw std::runtime_error("extra data: not a JSON object");
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->extraData = std::move(extra);
}

// Returns nullopt only for paths that are not the protocol's, which lets the server fall back to
// its own 404. The mutex is held until return, so nothing called from here may use the public
// members that lock it.
std::optional<Reply> BackendProtocol::Handle(const RecordedRequest& request) {
    State& s = *m_state;
    const std::string& base = s.options.basePath;
    std::lock_guard<std::mutex> lock(s.mutex);

    // The control request is handled before anything is recorded or forced, so it does not show up
    // in Calls(), uses up no forced answer and still works while every call is forced to fail.
    if (request.method == "POST" && request.path == base + "_standin/status") {
        const json order = json::parse(request.body, nullptr, false);
        if (order.is_discarded() || !order.is_object() || !order.contains("status") ||
            !order["status"].is_number_integer()) {
            return ErrorReply(400, "expected {\"status\": N, \"count\": N}");
        }
        s.forcedStatus = order["status"].get<int>();
        s.forcedCount = order.value("count", 1);
        return Reply{200, {}, "OK", {}, false};
    }

    const bool isEvents = request.path == s.options.eventsPath;
    // The events path is compared in full and may lie outside the base path.
    if (!isEvents && request.path.rfind(base, 0) != 0) return std::nullopt;

    ProtocolCall call;
    call.method = request.method;
    call.endpoint = isEvents ? request.path : request.path.substr(base.size());
    // Ends a recorded call: it fills in the status and appends a copy of the call as known so far.
    // Every return below goes through it, otherwise the call would be missing from Calls().
    auto answer = [&](Reply reply) {
        call.status = reply.status;
        s.calls.push_back(call);
        return reply;
    };

    // Comes before the auth block is read, so a forced call is recorded with an empty player id
    // and both signature flags false, and it changes no players or events.
    if (std::optional<int> forced = s.TakeForced()) {
        if (IsErrorBodyStatus(*forced)) return answer(ErrorReply(*forced, "forced status"));
        return answer(Reply{*forced, {}, "", {}, false});
    }

    if (isEvents) {
        if (request.method != "POST") return answer(ErrorReply(405, "the event stream takes POST"));
        try {
            // SplitObjects reads the whole body before the first event is stored, so a bad batch
            // adds nothing.
            for (const json& event : SplitObjects(request.body)) s.events.push_back(event.dump());
        } catch (const std::exception& e) {
            return answer(ErrorReply(400, std::string("bad event batch: ") + e.what()));
        }
        return answer(Reply{200, {}, "OK", {}, false});
    }

    // The auth block: the query string of a GET, the JSON body of anything else.
    json block;
    if (request.method == "GET") {
        block = ParseQuery(request.query);
    } else {
        block = json::parse(request.body, nullptr, false);
        if (block.is_discarded() || !block.is_object())
            return answer(ErrorReply(400, "the body is not the auth block"));
        // A non-GET call may repeat the player id in its query, but the id must then equal the one
        // in the body; a query without it is accepted.
        const json query = ParseQuery(request.query);
        if (query.contains("auth_player_id") &&
            block.value("auth_player_id", "") != query["auth_player_id"]) {
            return answer(ErrorReply(400, "auth_player_id differs between query and body"));
        }
    }
    for (const char* member : {"install_id", "game_id", "game_edition_id", "request_data"}) {
        if (!block.contains(member) || !block[member].is_string())
            return answer(ErrorReply(400, std::string("missing ") + member));
    }
    // The text is kept exactly as received because the signature covers these bytes; dumping the
    // parsed form again could change spacing or member order and break the match.
    const std::string requestData = block["request_data"].get<std::string>();
    const json data = json::parse(requestData, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("args") || !data["args"].is_object()) {
        return answer(ErrorReply(400, "request_data is not {\"args\", \"time\", \"uri\"}"));
    }
    call.playerId = block.value("auth_player_id", "");
    call.signedCall = block.contains("request_data_hash");
    // A call without a player id skips the signature check, which is how a client can create its
    // first player.
    if (!call.playerId.empty()) {
        const auto key = s.creationKeys.find(call.playerId);
        if (key == s.creationKeys.end()) return answer(ErrorReply(401, "unknown player"));
        // A missing hash makes this false before the lookup is tried, so an unsigned call for a
        // known player gets the same 401 as a wrongly signed one.
        call.signatureValid =
            call.signedCall && block["request_data_hash"] == HmacBase64(key->second, requestData);
        if (!call.signatureValid) return answer(ErrorReply(401, "bad signature"));
    }

    const json& args = data["args"];
    const int64_t now = NowMs();
    const std::string& endpoint = call.endpoint;
    if (endpoint == "users" && request.method == "POST") {
        // Ids count up from "player-1" and are not reused, since the counter only grows.
        const std::string id = "player-" + std::to_string(s.nextPlayer++);
        json player = {{"object_id", id},   {"object_type", "player"}, {"created_on", now},
                       {"updated_on", now}, {"deleted_on", 0},         {"install_id", block["install_id"]}};
        for (const char* member : {"locale", "vendor_id", "client_ab_groups"}) {
            if (block.contains(member)) player[member] = block[member];
        }
        s.players[id] = player;
        const std::string key = RandomToken(32);
        s.creationKeys[id] = key;
        // The key is added to this one answer and not to the stored document, so later GET answers
        // and PlayerJson do not contain it.
        json resources = State::Hits(id, player);
        resources["creation_key"] = key;
        return answer(s.Success(201, "Created", std::move(resources)));
    }
    if (endpoint.rfind("users/", 0) == 0) {
        const std::string id = endpoint.substr(6);
        const auto player = s.players.find(id);
        if (player == s.players.end()) return answer(ErrorReply(404, "no player " + id));
        if (request.method == "GET") return answer(s.Success(200, "OK", State::Hits(id, player->second)));
        if (request.method == "PUT") {
            for (auto& [key, value] : args.items()) {
                // Identity members and the creation time cannot be changed by a client. An
                // "updated_on" sent by the client is accepted here but overwritten after the loop.
                if (key.rfind("object_", 0) != 0 && key != "created_on") player->second[key] = value;
            }
            player->second["updated_on"] = now;
            return answer(s.Success(203, "Updated", State::Hits(id, player->second)));
        }
    }
    if (endpoint == "games-settings" && request.method == "GET") {
        // Works on a copy, so the members added here do not get into the stored settings. The id
        // and type are always set; "updated_on" is only filled in when the settings lack it.
        json document = s.settings;
        document["object_id"] = "settings";
        document["object_type"] = "game";
        if (!document.contains("updated_on")) document["updated_on"] = now;
        return answer(s.Success(200, "OK", State::Hits("settings", document)));
    }
    if (endpoint == "gdpr/consent" && request.method == "PUT") {
        if (!args.contains("consent_list") || !args["consent_list"].is_array())
            return answer(ErrorReply(400, "missing consent_list"));
        // Before a player exists the consent is filed under the install id, so ConsentJson finds
        // it when given that id.
        const std::string owner =
            call.playerId.empty() ? block["install_id"].get<std::string>() : call.playerId;
        // The new list replaces the earlier one; nothing is merged.
        s.consents[owner] = args["consent_list"];
        const std::string id = "consent-" + owner;
        const json record = {{"object_id", id},
                             {"object_type", "gdpr_consent_record"},
                             {"updated_on", now},
                             {"created_on", now},
                             {"consents", args["consent_list"]}};
        return answer(s.Success(203, "Updated", State::Hits(id, record)));
    }
    // Reached by unknown endpoints and by known ones called with another method, such as DELETE on
    // an existing player.
    return answer(ErrorReply(404, "no endpoint " + request.method + " " + endpoint));
}

// Returns a copy made under the lock, so the caller can go through it while new requests are being
// added.
std::vector<ProtocolCall> BackendProtocol::Calls() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->calls;
}

size_t BackendProtocol::PlayerCount() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->players.size();
}

std::string BackendProtocol::PlayerJson(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto found = m_state->players.find(playerId);
    return found == m_state->players.end() ? std::string() : found->second.dump();
}

// Lets a test compute the signature a client should send for this player; an unknown id gives an
// empty string.
std::string BackendProtocol::CreationKey(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto found = m_state->creationKeys.find(playerId);
    return found == m_state->creationKeys.end() ? std::string() : found->second;
}

std::string BackendProtocol::ConsentJson(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto found = m_state->consents.find(playerId);
    return found == m_state->consents.end() ? std::string() : found->second.dump();
}

std::vector<std::string> BackendProtocol::Events() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->events;
}

}  // namespace standin
