#pragma once
#include "backend/json/JsonValue.h"
#include "backend/records/Player.h"
#include "platform/engine/Event.h"

namespace BNServer {

// The backend client's event hub. A send without listeners does nothing.
class ServerEvents {
public:
    // The backend has created this install's player.
    inline static engine::Event<const Player&> NewPlayer;
    // A fetched or updated player arrived.
    inline static engine::Event<const Player&> GotPlayer;
    // A successful answer's "extra_data" table, raised as it arrives, before any caller sees the
    // answer.
    inline static engine::Event<const JsonTable&> ExtraData;
};

}  // namespace BNServer
