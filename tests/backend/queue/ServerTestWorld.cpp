/*
 * Drives a backend client frame by frame against scripted answers, without a network. The
 * constructor installs the script and pins the addresses, and StartServer then creates the client,
 * which has to happen before Queue is called. Call builds a request, Envelope, PlayerResources and
 * Reply build its answer, and Queue turns the client's callbacks into text events in an Outcome.
 * The stepping methods advance simulated time and, after each frame, give background tasks real
 * time to finish, so that frame counts stay meaningful on a slow machine.
 */
#include "tests/backend/queue/ServerTestWorld.h"

#include <chrono>
#include <thread>

#include "backend/requests/SecretStorage.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"

using BNServer::JsonTable;
using BNServer::JsonValue;

namespace {
// Simulated time must not outrun the decoder threads on a busy machine: each frame waits (up to
// two seconds of real time) for the background tasks it started, and at least a millisecond so
// replies from a real server have time to arrive within a test's frame budget.
void WaitForBackgroundTasks() {
    // A steady clock is used because tests replace the wall clock, and a change of system time
    // must not stretch or cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Running past the deadline is not reported here. The frame just ends, and the caller's own
    // condition or expectation shows the failure.
    while (BNCore::WaitForThreadedTask::RunningCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}
}  // namespace

// The script and addresses are in place before a Server exists, so its first request already meets
// them.
ServerTestWorld::ServerTestWorld() : m_script(std::make_shared<engine::ScriptedTransport>()) {
    World().Service<engine::WebRequests>().SetScript(m_script);
    auto& config = World().Service<BNServer::ServerConfig>();
    config.SetLiveBaseAddress(LIVE);
    config.SetUatBaseAddress(UAT);
}

BNServer::Server& ServerTestWorld::StartServer(bool withPlayer) {
    // The stored identity is written before Initialise, so the server starts as a returning
    // player. With withPlayer false nothing is erased: values left by an earlier server in the
    // same test stay.
    if (withPlayer) {
        engine::PlayerPrefs::SetString("authPlayerId", "player-1");
        engine::PlayerPrefs::SetString("authInstallId", "install-1");
        engine::PlayerPrefs::SetString("authGameEditionId", "android");
        World().Service<BNServer::SecretStorage>().Store().Set("authCreationKey", "key-1");
    }
    m_server = std::make_shared<BNServer::Server>();
    m_server->Initialise(&m_delegate);
    return *m_server;
}

std::string ServerTestWorld::Envelope(int code, const std::string& resourcesJson, const std::string& extra) {
    // The inner answer is JSON text held as a string in the outer "response" field, so it is
    // encoded twice. For code 200 the message is "m200". The extra text lands beside "resources"
    // and must start with its own comma.
    const std::string inner = "{\"status\":{\"code\":" + std::to_string(code) + ", \"message\":\"m" +
                              std::to_string(code) + "\"}, \"resources\":" + resourcesJson + extra + "}";
    JsonTable outer;
    outer.Set("response", JsonValue(inner));
    return *BNServer::JSON::JsonEncode(JsonValue(outer));
}

std::string ServerTestWorld::PlayerResources(const std::string& id, int64_t updatedOn,
                                             const std::string& more) {
    // One hit, keyed by its id and listed in "order". The more text goes inside the resources
    // object, after "order", and needs a leading comma too. The id is not escaped.
    return "{\"hits\":{\"" + id + "\":{\"object_id\":\"" + id +
           "\", \"object_type\":\"player\", \"updated_on\":" + std::to_string(updatedOn) +
           "}}, \"order\":[\"" + id + "\"]" + more + "}";
}

std::shared_ptr<BNServer::Request> ServerTestWorld::Call(const std::string& method,
                                                         const std::string& endpoint,
                                                         const std::string& object) {
    auto request = std::make_shared<BNServer::Request>();
    request->method = method;
    request->endpoint = endpoint;
    request->uriObject = object;
    // Each request starts with the same argument, so two calls with equal method, endpoint and
    // object are identical and can merge.
    request->requestData.args.Set("limit", JsonValue(1000));
    return request;
}

engine::ScriptedReply ServerTestWorld::Reply(long status, std::string body, int frames) {
    engine::ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.frames = frames;
    return reply;
}

std::string ServerTestWorld::Queue(const std::shared_ptr<BNServer::Request>& request, Outcome& outcome,
                                   int64_t cacheTimeout, float responseTimeout, const std::string& tag) {
    // An empty name means the answer had no object id, while "none" means the handler was not a
    // BNServer one.
    auto name = [](BNCore::ResponseObjectHandler* handler) {
        auto* answer = BNServer::ResponseObjectHandler::From(handler);
        return answer ? answer->GetObjectId().value_or("") : std::string("none");
    };
    return m_server->QueueRequest(
        request, "",
        [&outcome, tag](const BNCore::ServerError& error) {
            outcome.events.push_back(tag + "error:" + std::to_string(error.Code()));
            outcome.errors.push_back(error.Table());
        },
        [&outcome, tag, name](BNCore::ResponseObjectHandler* handler) {
            outcome.events.push_back(tag + "finished:" + name(handler));
        },
        [&outcome, tag, name](BNCore::ResponseObjectHandler* handler) {
            outcome.events.push_back(tag + "cache:" + name(handler));
        },
        cacheTimeout, responseTimeout);
}

bool ServerTestWorld::StepUntil(const std::function<bool()>& condition, int frames, double seconds) {
    // The condition is tested before each step, so one that already holds costs no simulated time.
    // The last test after the loop catches a condition met by the final frame.
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step(1, seconds);
        WaitForBackgroundTasks();
    }
    return condition();
}

void ServerTestWorld::StepSeconds(double seconds, double frame) {
    // Adding 0.5 rounds to the nearest frame count: 1.0 / 0.05 gives 20 even if the division lands
    // just below it, where plain truncation would give 19.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) {
        Step(1, frame);
        WaitForBackgroundTasks();
    }
}
