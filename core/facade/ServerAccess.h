#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/IClientABTestSystem.h"
#include "core/facade/services/IPlayerHandler.h"
#include "core/facade/services/IServer.h"

namespace BNCore {

// The backend client, its A/B test groups and its player. Without a backend client nothing is
// queued, there is no player and the environment is not the live one.
class ServerAccess {
public:
    ServerAccess(ServiceRef<IServer> server, ServiceRef<IClientABTestSystem> clientABTestSystem,
                 ServiceRef<IPlayerHandler> playerHandler);

    // Queues the request; returns the queue key (none without a backend client).
    std::optional<std::string> AddRequest(std::shared_ptr<ServerRequest> request, const std::string& groupId,
                                          IServer::ErrorCallback errorCallback,
                                          IServer::ResponseCallback finishedCallback,
                                          IServer::ResponseCallback cacheCallback = {},
                                          int64_t cacheTimeout = 0, float responseTimeout = -1.0f);
    void WriteOutCache();
    bool GetHasAuthPlayer() const;
    std::optional<std::string> GetPlayerID() const;
    std::optional<std::string> GetInstallID() const;
    std::optional<std::string> GetPlatformID() const;
    bool GetIsLiveEnvironment() const;
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const;

    IServer* GetServer() const { return m_server.Get(); }
    IClientABTestSystem* GetClientABTestSystem() const { return m_clientABTestSystem.Get(); }
    IPlayerHandler* GetPlayerHandler() const { return m_playerHandler.Get(); }

private:
    ServiceRef<IServer> m_server;
    ServiceRef<IClientABTestSystem> m_clientABTestSystem;
    ServiceRef<IPlayerHandler> m_playerHandler;
};

}  // namespace BNCore
