#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/config/ServerConfig.h"
#include "backend/json/JSON.h"
#include "backend/queue/Server.h"
#include "backend/requests/Request.h"
#include "platform/net/ScriptedTransport.h"
#include "platform/net/WebRequests.h"
#include "tests/support/TestWorld.h"

// A test world with a backend client over the scripted transport, at pinned LIVE and UAT addresses.
class ServerTestWorld : public TestWorld {
protected:
    static constexpr const char* LIVE = "https://live.test:743/";
    static constexpr const char* UAT = "https://uat.test:743/";

    ServerTestWorld();

    // A delegate that counts the force-upgrade popup requests.
    struct Delegate : BNServer::Server::IDelegate {
        void RegisterServerObjects() override {}
        const engine::GameObject* GetForceUpgradePopUp() override {
            ++upgradePopupAsked;
            return nullptr;
        }
        const engine::GameObject* GetForceABSystemTemplate() override { return nullptr; }
        int upgradePopupAsked = 0;
    };

    // The server, initialised (a stored player id and creation key first when asked).
    BNServer::Server& StartServer(bool withPlayer = true);

    // The backend's envelope around an inner answer.
    static std::string Envelope(int code, const std::string& resourcesJson, const std::string& extra = "");
    static std::string PlayerResources(const std::string& id, int64_t updatedOn = 5,
                                       const std::string& more = "");
    static std::shared_ptr<BNServer::Request> Call(const std::string& method, const std::string& endpoint,
                                                   const std::string& object = "");
    static engine::ScriptedReply Reply(long status, std::string body, int frames = 1);

    // What the callers saw.
    struct Outcome {
        std::vector<std::string> events;  // "finished:<first hit id>", "cache:...", "error:<code>"
        std::vector<BNServer::JsonTable> errors;
    };
    std::string Queue(const std::shared_ptr<BNServer::Request>& request, Outcome& outcome,
                      int64_t cacheTimeout = 0, float responseTimeout = -1.0f, const std::string& tag = "");

    // Steps frames of `seconds` until the condition holds (at most `frames` frames), pausing so the
    // decode threads can finish; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 400, double seconds = 0.05);
    // Steps about `seconds` of frames.
    void StepSeconds(double seconds, double frame = 0.05);

    const std::vector<engine::ScriptedRequest>& Sent() const { return m_script->Requests(); }

    std::shared_ptr<engine::ScriptedTransport> m_script;
    std::shared_ptr<BNServer::Server> m_server;
    Delegate m_delegate;
};
