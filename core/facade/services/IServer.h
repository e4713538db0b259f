#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace BNCore {

class ServerInterface;
// The backend client's own types; the core passes them through untouched.
class ServerRequest;
class ResponseObjectHandler;
class ServerError;

// The backend client: its request queue, its identity and its lifecycle handling.
class IServer {
public:
    using ErrorCallback = std::function<void(const ServerError&)>;
    using ResponseCallback = std::function<void(ResponseObjectHandler*)>;

    virtual ~IServer() = default;
    virtual void Initialise(ServerInterface* serverInterface) = 0;
    virtual void TryInitialiseForceABSystem() = 0;
    virtual bool IsForceABTestMode() const = 0;
    // Returns the queue key.
    virtual std::string QueueRequest(std::shared_ptr<ServerRequest> request, const std::string& groupId,
                                     ErrorCallback errorCallback, ResponseCallback finishedCallback,
                                     ResponseCallback cacheCallback, int64_t cacheTimeout,
                                     float responseTimeout) = 0;
    virtual void WriteOutCache(bool threaded) = 0;
    virtual bool IsCurrentEnvironmentLive() const = 0;
    virtual std::string GetAuthPlayerId() const = 0;
    virtual std::string GetAuthInstallId() const = 0;
    virtual std::string GetAuthGameEditionId() const = 0;
    virtual void DoOnApplicationPause(bool pause) = 0;
    virtual void DoOnApplicationQuit() = 0;
};

}  // namespace BNCore
