#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/queue/QueueItem.h"
#include "backend/requests/AuthDetails.h"
#include "core/boot/ServerInterface.h"
#include "core/facade/services/IServer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
}

namespace BNServer {

class ResponseObjectHandler;
class ServerCache;
namespace HTTP {
class Request;
}

// The backend client's centre: the identity, the cache and a keyed queue of pending calls. Calls
// are answered from the cache when it can, identical pending calls merge, calls that may not go out
// yet are dropped, the rest are sent on a 0.5 s real-time tick; HTTP statuses and the backend's
// own status are interpreted (pause, environment switch, retry), the server clock offset is
// learnt, and results reach the callers as callbacks on the main thread.
//
// One per run, always made with std::make_shared (its routines hold it weakly, so a server that is
// gone simply stops). Main thread only.
class Server : public BNCore::IServer, public std::enable_shared_from_this<Server> {
public:
    enum class ServerEnviromentID : int32_t { UNKNOWN = 0, STAGING = 1, UAT = 2, LIVE = 3, NUM = 4 };

    // What the scene's server interface gives the client. A BNCore::ServerInterface handed to
    // Initialise that also derives from this is used as the delegate.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RegisterServerObjects() = 0;
        virtual const engine::GameObject* GetForceUpgradePopUp() = 0;
        virtual const engine::GameObject* GetForceABSystemTemplate() = 0;
    };

    static constexpr int32_t NO_CODE_RETURNED = -1;
    static constexpr int32_t NOTHING = 0;
    static constexpr int32_t REQUEST_SUCCESS = 200;
    static constexpr int32_t CREATE_SUCCESS = 201;
    static constexpr int32_t PROCESSING = 202;
    static constexpr int32_t UPDATE_SUCCESS = 203;
    static constexpr int32_t AUTH_SUCCESS = 205;
    static constexpr int32_t UNAUTHORIZED = 401;
    static constexpr int32_t FORBIDDEN = 403;
    static constexpr int32_t NOT_FOUND = 404;
    static constexpr int32_t CONFLICT = 409;
    static constexpr int32_t LIVE_REDIRECT_ERROR = 421;
    static constexpr int32_t LOCKED = 423;
    static constexpr int32_t FAILED_DEPENDENCY = 424;
    static constexpr int32_t VERSION_ERROR = 426;
    static constexpr int32_t SOFT_SERVER_MAINTENANCE = 428;
    static constexpr int32_t MAINTENANCE_ERROR = 503;
    static constexpr int32_t MAX_RETRIES = 2;
    static constexpr int32_t REQUEST_TIMEOUT = -100;
    static constexpr int32_t NETWORK_LOSS = -101;
    static constexpr float QUEUE_REFRESH_TIME = 0.5f;
    static constexpr double PROCESSING_PAUSE_SECONDS = 30.0;
    static constexpr const char* INSTALLED_ON_VERSION_KEY = "installed_on_version_key";
    static constexpr const char* ENVIRONMENT_KEY = "currentServerEnviroment";

    Server();
    ~Server() override;

    // --- BNCore::IServer ---
    // Keeps the delegate, creates and loads the cache, reads the environment (LIVE when none is
    // stored), loads or makes the identity, registers the record types, starts the tick.
    void Initialise(BNCore::ServerInterface* serverInterface) override;
    void Initialise(IDelegate* delegate);
    void TryInitialiseForceABSystem() override {}
    bool IsForceABTestMode() const override { return false; }
    // The request must be a BNServer::Request; anything else is refused (engine::Error).
    std::string QueueRequest(std::shared_ptr<BNCore::ServerRequest> request, const std::string& groupId,
                             ErrorCallback errorCallback, ResponseCallback finishedCallback,
                             ResponseCallback cacheCallback, int64_t cacheTimeout,
                             float responseTimeout) override;
    void WriteOutCache(bool threaded) override;
    bool IsCurrentEnvironmentLive() const override { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    std::string GetAuthPlayerId() const override { return m_authDetails.authPlayerId; }
    std::string GetAuthInstallId() const override { return m_authDetails.authInstallId; }
    std::string GetAuthGameEditionId() const override { return m_authDetails.authGameEditionId; }
    // On pause: writes the cache file, then runs one queue pass. On resume nothing.
    void DoOnApplicationPause(bool pause) override;
    void DoOnApplicationQuit() override {}

    // --- the rest of the client ---
    std::string QueueRequest(std::shared_ptr<Request> request, const std::string& groupId,
                             ErrorCallback errorCallback, ResponseCallback finishedCallback,
                             ResponseCallback cacheCallback = {}, int64_t cacheTimeout = 0,
                             float responseTimeout = -1.0f);
    // One queue pass now.
    void FlushQueue() { CheckQueue(); }
    void CheckQueue();
    int64_t GetServerAdjustedEpochTimeMills() const;
    int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    AuthDetails& GetAuthPlayer() { return m_authDetails; }
    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    bool IsNewVersion() const { return m_isNewVersion; }
    bool IsNewInstallation() const { return m_isNewInstallation; }
    ServerCache* GetServerCache() const { return m_serverCache.get(); }
    ServerEnviromentID GetEnvironment() const { return m_currentEnviroment; }
    const std::string& GetBaseURI() const { return m_baseURI; }
    bool IsQueuePaused() const { return m_queuePaused; }
    bool HasInternet() const { return m_hasInternet; }
    // The queued items in queue order (finished ones stay until a pass finds nothing to do).
    std::vector<std::shared_ptr<QueueItem>> GetRequestQueue() const;
    std::shared_ptr<QueueItem> FindQueueItem(const std::string& key) const;
    std::shared_ptr<ServerObjectBase> GetObjectFromCache(const std::string& key) const;

    // Registers the remote settings record ("game"), which belongs to the settings module above this
    // one; called at its place among the built-in record types. Set before Initialise.
    void SetGameSettingsRegistration(std::function<void()> registerGameSettings) {
        m_registerGameSettings = std::move(registerGameSettings);
    }

    // A new install: a fresh install id and edition, no creation key.
    void NewInstall();
    // Saves the identity the backend just issued (its first hit and its creation key).
    void SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& handler);

    static bool IsMirelRequest(const Request& request) { return request.urlOverride.empty(); }
    static bool CheckStatusCodeSuccess(int64_t code);
    // POST "users" with neither object id nor action: the call that creates the player.
    static bool IsPlayerCreation(const Request& request);
    // The key of a call: Crypto::GetHMAC(url, argsString or the JSON of args); "" for empty text.
    static std::string CreateQueueKey(const std::string& url, const Request& request);
    // The base address of an environment: LIVE's for LIVE, the UAT address for every other.
    static std::string BaseAddressFor(ServerEnviromentID environment);

    // Retry: forced, or fewer than MAX_RETRIES so far, or a dependant record: sent again by the
    // next pass; otherwise the callers get {"code": -101, "status": "Max retries exceeded"}.
    void RetryQueueItem(const std::shared_ptr<QueueItem>& item, bool forced);

private:
    struct Slot {
        std::string key;
        std::shared_ptr<QueueItem> item;
    };

    void StartQueue();
    void SetEnvironment(ServerEnviromentID environment);
    void AuthRequest(const std::shared_ptr<QueueItem>& item);
    bool CheckServerKnownErrors(const std::shared_ptr<QueueItem>& item, long status, const std::string& body);
    void QueueItemError(const std::shared_ptr<QueueItem>& item, JsonTable error);
    void ShouldFreezeRequests(const JsonTable& resources);
    void Deliver(const std::shared_ptr<QueueItem>& item, const JsonTable& resources);
    void DeliverSuccess(const std::shared_ptr<QueueItem>& item, const JsonTable& resources);
    void EndWithoutCallback(const std::shared_ptr<QueueItem>& item);
    void PauseFor(double seconds);

    static engine::Routine Tick(std::weak_ptr<Server> server);
    static engine::Routine Unpause(std::weak_ptr<Server> server, uint64_t pauseSerial, double seconds);
    static engine::Routine Timeout(std::weak_ptr<Server> server, std::shared_ptr<QueueItem> item,
                                   float seconds);
    static engine::Routine ProcessResponseRecieved(std::weak_ptr<Server> server,
                                                   std::shared_ptr<QueueItem> item,
                                                   std::shared_ptr<HTTP::Request> exchange);
    // Paused, known statuses and full-URL calls: true when the answer needs no decoding.
    bool HandleBeforeDecoding(const std::shared_ptr<QueueItem>& item, long status, const std::string& body);
    void ProcessDecodedBody(const std::shared_ptr<QueueItem>& item, long status, const std::string& message,
                            const JsonValue& outer, const JsonValue* inner);

    std::vector<std::string> m_objectTypesToKeepInCache;
    std::vector<Slot> m_requestQueue;
    bool m_queueActive = false;
    std::string m_baseURI;
    std::unique_ptr<ServerCache> m_serverCache;
    bool m_hasInternet = true;
    bool m_queuePaused = false;
    uint64_t m_pauseSerial = 0;  // a newer pause outlives the timer of an older one
    int64_t m_lastServerTimeOffset = 0;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::LIVE;
    AuthDetails m_authDetails;
    IDelegate* Delegate() const;

    IDelegate* m_delegate = nullptr;
    // The scene component behind m_delegate, when it is one: the delegate is used only while it lives.
    engine::Ref<BNCore::ServerInterface> m_delegateComponent;
    bool m_delegateIsComponent = false;
    std::function<void()> m_registerGameSettings;
    bool m_upgradePopupShown = false;
};

}  // namespace BNServer
