#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/ScriptedTransport.h"

namespace engine {

class World;
class WebRequest;

// The world's network service: one libcurl multi handle, pumped once per frame on the main thread
// right after input sampling (non-blocking). The pump is the only place where a request's results
// change: aborts asked for since the last pump complete first, then scripted answers that are due,
// then what the sockets delivered, then the slow-transfer check, then headers and progress of the
// requests still running.
//
// Every exchange: no redirects, TLS peer and host verification always on (against the CA file
// when one is set, else the system's authorities), a connect time-out (10 s) and a low-speed abort
// (below 1 byte/s over 30 s). A running request is kept alive by the service until it completes;
// requests still running when the world ends complete then with status 0 and an error.
class WebRequests : public WorldService, public FrameSystem {
public:
    static constexpr int PUMP_ORDER = 200;

    explicit WebRequests(World& world);
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;
    ~WebRequests() override;

    // The current world's service (throws engine::Error when there is no world).
    static WebRequests& Current();

    // Starts a request (WebRequest::Send calls this). Nothing completes inside the call.
    void Start(const std::shared_ptr<WebRequest>& request);

    // The authority to trust (a PEM file, as curl's --cacert) for requests started afterwards;
    // "" returns to the system's. Throws engine::Error for a file that cannot be read.
    void SetCaFile(const std::string& path);
    const std::string& CaFile() const { return m_settings.caFile; }
    void SetConnectTimeout(std::chrono::milliseconds timeout);
    // Aborts a request that moved fewer than `bytesPerSecond` on average over `window` (either 0
    // turns the check off), counting from Send and over body bytes both ways. Checked in the pump, so
    // windows shorter than a second work (tests use them).
    void SetLowSpeedLimit(int64_t bytesPerSecond, std::chrono::milliseconds window);

    // Installs a scripted transport: requests started while one is installed are answered by it,
    // without sockets, still completing only in the pump. nullptr returns to the network.
    void SetScript(std::shared_ptr<ScriptedTransport> script) { m_script = std::move(script); }
    ScriptedTransport* Script() const { return m_script.get(); }

    // Requests started and not yet complete.
    size_t Running() const { return m_running.size(); }

    // The pump.
    void SampleInput() override;
    // The world is ending: every running request completes with status 0 and an error.
    void Shutdown() override;

private:
    struct InFlight;
    void Pump();
    void PerformSockets();
    void CheckSlowTransfers();
    void Publish(InFlight& running);
    void Succeed(InFlight& running, long status, HttpHeaders headers, std::string body);
    void Fail(InFlight& running, const std::string& error);
    void Retire(InFlight& running);

    World& m_world;
    void* m_multi = nullptr;
    TransferSettings m_settings;
    int64_t m_lowSpeedBytes = 1;
    std::chrono::milliseconds m_lowSpeedWindow{30000};
    std::shared_ptr<ScriptedTransport> m_script;
    std::vector<std::unique_ptr<InFlight>> m_running;
};

}  // namespace engine
