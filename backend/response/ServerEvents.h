#pragma once
#include "backend/json/JsonValue.h"
#include "platform/engine/Event.h"

namespace BNServer {

// The backend client's event hub. A successful answer's "extra_data" table is raised here as it
// arrives, before any caller sees the answer.
class ServerEvents {
public:
    inline static engine::Event<const JsonTable&> ExtraData;
};

}  // namespace BNServer
