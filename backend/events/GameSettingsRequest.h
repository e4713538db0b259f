#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// GET "games-settings": the remote settings document. The answer is kept on disk and found again
// in the cache by its object id "settings".
class GameSettingsRequest {
public:
    static constexpr const char* ENDPOINT = "games-settings";
    static constexpr const char* SETTINGS_OBJECT_ID = "settings";

    static std::shared_ptr<Request> Build();
    static std::optional<std::string> RequestGameSettings(int64_t cacheTimeout, const std::string& groupId,
                                                          BNCore::IServer::ErrorCallback error,
                                                          BNCore::IServer::ResponseCallback success,
                                                          BNCore::IServer::ResponseCallback cache);
};

}  // namespace BNServer
