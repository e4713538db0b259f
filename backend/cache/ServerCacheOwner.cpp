/*
 * Connects a cache to its Server through a set of hooks, so that the cache's loading and saving
 * code can ask for the queue, clock and player without calling the server directly.
 */
#include "backend/cache/ServerCache.h"
#include "backend/queue/QueueItem.h"
#include "backend/queue/Server.h"
#include "backend/requests/Request.h"

namespace BNServer {

namespace {
ServerCache::Hooks HooksOf(Server* server) {
    ServerCache::Hooks hooks;
    // Without a server the hooks stay empty, so code that calls one must test it first.
    if (server == nullptr) return hooks;
    // The server owns the cache, so it outlives every call of these.
    hooks.pendingRequests = [server] {
        std::vector<std::shared_ptr<Request>> requests;
        for (const std::shared_ptr<QueueItem>& item : server->GetRequestQueue()) {
            // The list shares the queue's requests rather than copying them.
            if (item && ServerCache::ShouldKeepOnDisk(*item)) requests.push_back(item->request);
        }
        return requests;
    };
    // No caller is waiting for a request restored from disk, so its callbacks do nothing.
    hooks.requeue = [server](std::shared_ptr<Request> request) {
        server->QueueRequest(
            std::move(request), "", [](const BNCore::ServerError&) {}, [](BNCore::ResponseObjectHandler*) {},
            [](BNCore::ResponseObjectHandler*) {}, 0, -1.0f);
    };
    hooks.serverNow = [server] { return server->GetServerAdjustedEpochTimeMills(); };
    hooks.serverOffset = [server] { return server->GetUTCOffset(); };
    hooks.requestsFrozen = [server] { return server->GetRequestsFrozen(); };
    hooks.playerId = [server] { return server->GetAuthPlayerId(); };
    return hooks;
}
}  // namespace

ServerCache::ServerCache(Server* server) : ServerCache(HooksOf(server)) {}

}  // namespace BNServer
