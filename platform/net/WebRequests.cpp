/*
 * Carries web requests from Start to completion without blocking the frame. Start wraps a request
 * in an InFlight entry, answered either by the installed script or by a libcurl easy handle
 * registered with one shared multi handle. Pump walks the entries once per frame; each outcome
 * goes through Succeed or Fail, which fill in the request and call Retire to release the transfer.
 * Finished entries stay in m_running until the end of Pump, so its loops never lose an element
 * midway.
 */
#include "platform/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/net/WebRequest.h"

namespace engine {

using Clock = std::chrono::steady_clock;

// Lives behind a unique_ptr because its address is handed to the CurlTransfer and read back from
// the easy handle in PerformSockets: it must not move when m_running grows.
struct WebRequests::InFlight {
    std::shared_ptr<WebRequest> request;
    std::unique_ptr<CurlTransfer> curl;  // null for scripted requests and failed starts
    bool inMulti = false;
    bool scripted = false;
    ScriptedReply reply;
    int framesLeft = 0;
    std::string startFailure;  // the transfer could not start: it fails in the next pump
    bool headersPublished = false;
    bool finished = false;
    // Start of the current low-speed window; checkpointBytes is the transfer's byte total at that
    // moment.
    Clock::time_point checkpoint;
    int64_t checkpointBytes = 0;
};

namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// 30000 ms reads "30 seconds"; 1500 ms stays "1500 ms", being no whole number of seconds.
std::string WindowText(std::chrono::milliseconds window) {
    if (window.count() % 1000 == 0) return std::to_string(window.count() / 1000) + " seconds";
    return std::to_string(window.count()) + " ms";
}

}  // namespace

WebRequests::WebRequests(World& world) : m_world(world) {
    CurlTransfer::GlobalInit();
    m_multi = curl_multi_init();
    if (!m_multi) throw Error("web requests: libcurl could not make a multi handle");
    // Registered last: if the multi handle cannot be made, the constructor throws before the world
    // is given this object.
    m_world.AddSystem(this, PUMP_ORDER);
}

WebRequests::~WebRequests() {
    // Retires the remaining transfers first, since easy handles must leave the multi handle before
    // it is cleaned up.
    Shutdown();
    curl_multi_cleanup(Multi(m_multi));
    m_world.RemoveSystem(this);
}

WebRequests& WebRequests::Current() {
    return World::Require().Service<WebRequests>();
}

void WebRequests::SetCaFile(const std::string& path) {
    if (!path.empty() && !std::ifstream(path, std::ios::binary).is_open()) {
        throw Error("web requests: cannot read the CA file " + path);
    }
    m_settings.caFile = path;
}

void WebRequests::SetConnectTimeout(std::chrono::milliseconds timeout) {
    if (timeout.count() <= 0) throw Error("web requests: the connect time-out must be positive");
    m_settings.connectTimeout = timeout;
}

// CheckSlowTransfers reads these values in each pump, so a new limit also applies to requests
// already running.
void WebRequests::SetLowSpeedLimit(int64_t bytesPerSecond, std::chrono::milliseconds window) {
    if (bytesPerSecond < 0 || window.count() < 0) throw Error("web requests: negative low-speed limit");
    m_lowSpeedBytes = bytesPerSecond;
    m_lowSpeedWindow = window;
}

// Misuse throws and leaves the request unsent. A std::exception raised while the transfer or
// scripted reply is set up is kept as startFailure instead, and the next pump reports it through
// the request.
void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!request) throw Error("web requests: no request to start");
    if (request->m_sent) throw Error("web request: Send twice (" + request->Url() + ")");
    if (request->Method() == "HEAD" && !request->RequestBody().empty()) {
        throw Error("web request: a HEAD request cannot carry a body (" + request->Url() + ")");
    }
    auto running = std::make_unique<InFlight>();
    running->request = request;
    running->checkpoint = Clock::now();
    try {
        if (m_script) {
            running->scripted = true;
            running->reply = m_script->Take(
                {request->Method(), request->Url(), request->RequestHeaders(), request->RequestBody()});
            // A frames value of 0 or less counts as 1, which means the next pump; 3 means the
            // third.
            running->framesLeft = std::max(1, running->reply.frames);
        } else {
            running->curl = std::make_unique<CurlTransfer>(*request, m_settings, running.get());
            const CURLMcode code = curl_multi_add_handle(Multi(m_multi), running->curl->Easy());
            if (code != CURLM_OK) {
                running->startFailure = curl_multi_strerror(code);
            } else {
                running->inMulti = true;
            }
        }
    } catch (const std::exception& e) {
        running->startFailure = e.what();
    }
    if (!running->startFailure.empty()) running->curl.reset();
    request->m_sent = true;
    m_running.push_back(std::move(running));
}

void WebRequests::SampleInput() {
    Pump();
}

void WebRequests::Pump() {
    // An abort wins over a start failure, and both retire their entry before any socket work.
    for (auto& running : m_running) {
        if (running->request->m_abortRequested) {
            Fail(*running, "Request aborted");
        } else if (!running->startFailure.empty()) {
            Fail(*running, running->startFailure);
        }
    }
    for (auto& running : m_running) {
        // The order of the tests matters: only unfinished scripted entries count down. With
        // framesLeft at 2, this pump leaves 1 and waits; the next reaches 0 and delivers the
        // reply.
        if (running->finished || !running->scripted || --running->framesLeft > 0) continue;
        ScriptedReply& reply = running->reply;
        if (!reply.failure.empty() || reply.status <= 0) {
            Fail(*running, reply.failure.empty() ? "Empty reply from server" : reply.failure);
        } else {
            Succeed(*running, reply.status, std::move(reply.headers), std::move(reply.body));
        }
    }
    PerformSockets();
    CheckSlowTransfers();
    for (auto& running : m_running) {
        if (!running->finished && running->curl) Publish(*running);
    }
    std::erase_if(m_running, [](const std::unique_ptr<InFlight>& r) { return r->finished; });
}

void WebRequests::PerformSockets() {
    const bool any = std::any_of(m_running.begin(), m_running.end(),
                                 [](const std::unique_ptr<InFlight>& r) { return r->inMulti; });
    if (!any) return;
    int stillRunning = 0;
    const CURLMcode code = curl_multi_perform(Multi(m_multi), &stillRunning);
    if (code != CURLM_OK) {
        // The multi handle itself broke: nothing it holds can finish, so every transfer fails now.
        Log::Error(std::string("web requests: ") + curl_multi_strerror(code));
        for (auto& running : m_running) {
            if (running->inMulti) Fail(*running, curl_multi_strerror(code));
        }
        return;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out: the message does not survive removing its handle.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        auto* running = reinterpret_cast<InFlight*>(owner);
        if (!running || running->finished) continue;
        if (result != CURLE_OK) {
            Fail(*running, running->curl->FailureText(result));
            continue;
        }
        const long status = running->curl->ResponseCode();
        if (status <= 0) {
            Fail(*running, "Empty reply from server");
            continue;
        }
        // Fetched before Succeed, whose call to Retire destroys the transfer that holds them.
        HttpHeaders headers = running->curl->Headers();
        Succeed(*running, status, std::move(headers), running->curl->TakeBody());
    }
}

// The window does not slide: as soon as enough bytes have moved since the checkpoint, a new window
// starts. The first one begins in Start, so a transfer that is still connecting and moves nothing
// is timed too.
void WebRequests::CheckSlowTransfers() {
    if (m_lowSpeedBytes <= 0 || m_lowSpeedWindow.count() <= 0) return;
    const Clock::time_point now = Clock::now();
    // Bytes the window must see: the limit times the window, at least one.
    const int64_t needed = std::max<int64_t>(1, (m_lowSpeedBytes * m_lowSpeedWindow.count() + 999) / 1000);
    for (auto& running : m_running) {
        if (running->finished || !running->inMulti) continue;
        const int64_t bytes = running->curl->BytesReceived() + running->curl->BytesSent();
        if (bytes - running->checkpointBytes >= needed) {
            running->checkpoint = now;
            running->checkpointBytes = bytes;
        } else if (now - running->checkpoint >= m_lowSpeedWindow) {
            Fail(*running, "Operation too slow. Less than " + std::to_string(m_lowSpeedBytes) +
                               " bytes/sec transferred the last " + WindowText(m_lowSpeedWindow));
        }
    }
}

void WebRequests::Publish(InFlight& running) {
    WebRequest& request = *running.request;
    // Done once, and before the progress below, because ContentLength depends on the response
    // headers stored here.
    if (!running.headersPublished && running.curl->HeadersComplete()) {
        running.headersPublished = true;
        request.m_status = running.curl->HeaderStatus();
        request.m_responseHeaders = running.curl->Headers();
    }
    const int64_t total = request.ContentLength();
    // A missing (-1) or zero length leaves the progress untouched; 250 of 1000 bytes gives 0.25.
    if (total > 0) {
        const double received = static_cast<double>(running.curl->BytesReceived());
        request.m_downloadProgress = static_cast<float>(std::min(1.0, received / static_cast<double>(total)));
    }
    const size_t bodySize = request.RequestBody().size();
    if (bodySize > 0) {
        const double sent = static_cast<double>(running.curl->BytesSent());
        request.m_uploadProgress = static_cast<float>(std::min(1.0, sent / static_cast<double>(bodySize)));
    }
}

// Headers and body arrive by value, so they outlive the transfer that Retire destroys. A status of
// 302 leaves the error empty; 404 gives "HTTP 404".
void WebRequests::Succeed(InFlight& running, long status, HttpHeaders headers, std::string body) {
    WebRequest& request = *running.request;
    request.m_status = status;
    request.m_error = status >= 400 ? "HTTP " + std::to_string(status) : "";
    request.m_responseHeaders = std::move(headers);
    request.m_responseBody = std::move(body);
    request.m_downloadProgress = 1.0f;
    request.m_uploadProgress = 1.0f;
    request.m_done = true;
    Retire(running);
}

// Publish may already have shown a status and headers, so they are wiped here; the progress values
// keep their last state.
void WebRequests::Fail(InFlight& running, const std::string& error) {
    WebRequest& request = *running.request;
    request.m_status = 0;
    request.m_error = error;
    request.m_responseHeaders.Clear();
    request.m_responseBody.clear();
    request.m_done = true;
    Retire(running);
}

// Unregistering comes before curl.reset(), as libcurl wants an easy handle out of its multi handle
// before cleanup. The entry is only marked finished; Pump or Shutdown erases it.
void WebRequests::Retire(InFlight& running) {
    if (running.inMulti) curl_multi_remove_handle(Multi(m_multi), running.curl->Easy());
    running.inMulti = false;
    running.curl.reset();
    running.request->m_abortRequested = false;
    running.finished = true;
}

// A repeated call, such as the destructor's, finds m_running empty and does nothing.
void WebRequests::Shutdown() {
    for (auto& running : m_running) {
        if (!running->finished) Fail(*running, "Request aborted: the world ended");
    }
    m_running.clear();
}

}  // namespace engine
