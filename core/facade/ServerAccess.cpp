/*
 * Forwards requests and identity questions to the backend client and test-group questions to the
 * A/B system. The three services are independent, so either part works without the other; the
 * player handler is only stored and handed out.
 */
#include "core/facade/ServerAccess.h"

#include <utility>

namespace BNCore {

ServerAccess::ServerAccess(ServiceRef<IServer> server, ServiceRef<IClientABTestSystem> clientABTestSystem,
                           ServiceRef<IPlayerHandler> playerHandler) {
    StoreIfEmpty(m_server, server);
    StoreIfEmpty(m_clientABTestSystem, clientABTestSystem);
    StoreIfEmpty(m_playerHandler, playerHandler);
}

// Without a client the request and its callbacks are discarded and not even errorCallback runs, so
// a caller that waits for an answer must check the returned key first.
std::optional<std::string> ServerAccess::AddRequest(std::shared_ptr<ServerRequest> request,
                                                    const std::string& groupId,
                                                    IServer::ErrorCallback errorCallback,
                                                    IServer::ResponseCallback finishedCallback,
                                                    IServer::ResponseCallback cacheCallback,
                                                    int64_t cacheTimeout, float responseTimeout) {
    IServer* server = m_server.Get();
    if (!server) return std::nullopt;
    return server->QueueRequest(std::move(request), groupId, std::move(errorCallback),
                                std::move(finishedCallback), std::move(cacheCallback), cacheTimeout,
                                responseTimeout);
}

void ServerAccess::WriteOutCache() {
    // The client's flag is fixed to false here; a caller that needs true has to go through
    // GetServer().
    if (IServer* server = m_server.Get()) server->WriteOutCache(false);
}

bool ServerAccess::GetHasAuthPlayer() const {
    IServer* server = m_server.Get();
    // An empty id counts as no player, the same as a missing client.
    return server && !server->GetAuthPlayerId().empty();
}

std::optional<std::string> ServerAccess::GetPlayerID() const {
    IServer* server = m_server.Get();
    // None means only that there is no client. With a client but no player the result is present
    // and holds an empty string, so use GetHasAuthPlayer to test for a player.
    return server ? std::optional<std::string>(server->GetAuthPlayerId()) : std::nullopt;
}

std::optional<std::string> ServerAccess::GetInstallID() const {
    IServer* server = m_server.Get();
    return server ? std::optional<std::string>(server->GetAuthInstallId()) : std::nullopt;
}

std::optional<std::string> ServerAccess::GetPlatformID() const {
    IServer* server = m_server.Get();
    return server ? std::optional<std::string>(server->GetAuthGameEditionId()) : std::nullopt;
}

bool ServerAccess::GetIsLiveEnvironment() const {
    IServer* server = m_server.Get();
    return server && server->IsCurrentEnvironmentLive();
}

std::optional<std::string> ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const {
    IClientABTestSystem* system = m_clientABTestSystem.Get();
    // None has two sources: no A/B system, or a system that itself answers none for this test.
    return system ? system->GetGroupIDFromTestID(testID) : std::nullopt;
}

}  // namespace BNCore
