#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "apps/backend-standin/BackendStandin.h"

namespace standin {

// One backend call as the protocol understood it.
struct ProtocolCall {
    std::string method;
    std::string endpoint;         // the path below the base path, e.g. "users/p-1" or "gdpr/consent"
    std::string playerId;         // "auth_player_id" of the call ("" before a player exists)
    bool signedCall = false;      // it carried "request_data_hash"
    bool signatureValid = false;  // ... and the hash matched the player's creation key
    int status = 0;               // the HTTP status answered
};

// Speaks the game backend's protocol on a BackendStandin, for tests and local play:
//   POST users               creates a player (answer 201 with the player and its creation key)
//   GET  users/<id>          the player (404 when unknown)
//   PUT  users/<id>          updates the player with the call's "args" (203)
//   GET  games-settings      the remote settings document ("game" / "settings")
//   PUT  gdpr/consent        stores the player's consent list (203)
//   POST <events path>       the analytics stream: JSON objects one after another (200)
// below a base path ("/" by default). Every backend call must carry the auth block (GET: in the
// query string; others: as the JSON body); a call naming a player must be signed with that
// player's creation key (HMAC-SHA256 of "request_data", Base64), else it gets 401. Answers use the
// backend's envelope: {"response": "<JSON text of status, resources, time>"}; failures the error
// body {"message", "status"}.
//
// Status codes on demand: ForceStatus makes the next backend calls answer a bare HTTP status (202,
// 421, 423, 426, 428, 503, ...). The same is reachable over HTTP for a stand-in run as a separate
// process: POST <base>_standin/status with {"status": 421, "count": 1}. All members are thread-safe.
class BackendProtocol {
public:
    struct Options {
        std::string basePath = "/";
        std::string eventsPath = "/events";
        // Added to the stand-in's clock in the "time" it reports (a backend whose clock runs ahead).
        int64_t clockOffsetMs = 0;
    };

    BackendProtocol();
    explicit BackendProtocol(Options options);
    ~BackendProtocol();

    // Makes this protocol the stand-in's handler for every request no configured route answers.
    // The protocol must outlive the stand-in's run.
    void Attach(BackendStandin& server);
    std::optional<Reply> Handle(const RecordedRequest& request);

    // The next `count` backend calls (the event stream included) answer `status` with no body
    // (421, 423, 426, 428 and 503 with the backend's error body); count < 0: every call until cleared.
    void ForceStatus(int status, int count = 1);
    void ClearForcedStatus();
    // The settings document (a JSON object) served by games-settings; {} by default.
    void SetGameSettings(const std::string& json);
    // Extra members for the "extra_data" of every successful answer (e.g. {"freeze_requests": 1}).
    void SetExtraData(const std::string& json);

    std::vector<ProtocolCall> Calls() const;
    size_t PlayerCount() const;
    // The stored player document as JSON text; "" when unknown.
    std::string PlayerJson(const std::string& playerId) const;
    std::string CreationKey(const std::string& playerId) const;
    // The consent list last stored for the player, as JSON text; "" when none.
    std::string ConsentJson(const std::string& playerId) const;
    // Every analytics event received, each as compact JSON text, in arrival order.
    std::vector<std::string> Events() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace standin
