#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpHeaders.h"

namespace engine {

class WebRequests;

// One HTTP(S) exchange. Made with a factory, configured, then sent; the caller polls IsDone.
//
//     auto request = WebRequest::Post("https://host/path?q=1");
//     request->SetHeader("Content-Type", "application/json");
//     request->SetBody(text);
//     request->Send();
//     ... later frames: if (request->IsDone()) use request->Status(), Error(), Text() ...
//
// Everything the exchange produces (done flag, status, error, headers, body, progress) changes
// only in the network pump of a frame (WebRequests), never inside Send or any other call here, so
// a request read twice in one stretch of game code reads the same. Every exchange completes
// exactly once: a transport failure of any kind (unreachable, refused, TLS, time-out, abort) gives
// status 0 and an error text; an answer of 400 or more also sets an error text ("HTTP 404").
// Redirects are answers like any other: they are not followed. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // Any method token; the URL must be http:// or https:// (throws engine::Error otherwise).
    static std::shared_ptr<WebRequest> Create(std::string_view method, std::string_view url);
    static std::shared_ptr<WebRequest> Get(std::string_view url) { return Create("GET", url); }
    static std::shared_ptr<WebRequest> Post(std::string_view url) { return Create("POST", url); }
    static std::shared_ptr<WebRequest> Put(std::string_view url) { return Create("PUT", url); }
    static std::shared_ptr<WebRequest> Head(std::string_view url) { return Create("HEAD", url); }

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // --- before Send (each throws engine::Error once the request was sent) ---
    // Replaces any earlier value of the name (case-insensitive): the last value set is sent.
    void SetHeader(std::string_view name, std::string_view value);
    // The raw bytes to upload. A request without a body sends none and no content type.
    void SetBody(std::string bytes);
    void SetBody(const std::vector<uint8_t>& bytes);
    // A limit on the whole exchange; 0 (the default) leaves only the service's time-outs.
    void SetTimeout(double seconds);

    // Starts the exchange on the current world's network service (throws engine::Error when there
    // is no world or the request was already sent). It never completes inside this call.
    void Send();
    // Ends a running exchange: the next pump completes it with status 0 and "Request aborted".
    // Nothing happens for a request not running (never sent, or already done).
    void Abort();

    const std::string& Method() const { return m_method; }
    const std::string& Url() const { return m_url; }
    const HttpHeaders& RequestHeaders() const { return m_requestHeaders; }
    const std::string& RequestBody() const { return m_requestBody; }
    double Timeout() const { return m_timeout; }
    bool IsSent() const { return m_sent; }

    // --- results (changed only by the pump) ---
    bool IsDone() const { return m_done; }
    // The answer's status code; 0 until one arrives and for every transport failure.
    long Status() const { return m_status; }
    // "" when the exchange succeeded with a status below 400.
    const std::string& Error() const { return m_error; }
    bool HasError() const { return !m_error.empty(); }
    // The answer's body bytes, complete once done (empty before, and after a transport failure).
    const std::string& Body() const { return m_responseBody; }
    std::vector<uint8_t> BodyBytes() const;
    // The body read as UTF-8; ill-formed sequences become U+FFFD.
    std::string Text() const;
    // Answer headers, there as soon as the answer's header block arrived.
    const HttpHeaders& ResponseHeaders() const { return m_responseHeaders; }
    std::string ResponseHeader(std::string_view name) const { return m_responseHeaders.Get(name); }
    // The declared Content-Length of the answer; -1 when absent or not a number.
    int64_t ContentLength() const;
    // 0..1: bytes received of the declared length (0 while unknown), 1 once an answer completed.
    float DownloadProgress() const { return m_downloadProgress; }
    // 0..1: bytes of the body sent, 1 once an answer completed.
    float UploadProgress() const { return m_uploadProgress; }

private:
    friend class WebRequests;
    WebRequest(std::string method, std::string url);
    void RequireUnsent(const char* what) const;

    std::string m_method;
    std::string m_url;
    HttpHeaders m_requestHeaders;
    std::string m_requestBody;
    double m_timeout = 0.0;
    bool m_sent = false;
    bool m_abortRequested = false;

    bool m_done = false;
    long m_status = 0;
    std::string m_error;
    std::string m_responseBody;
    HttpHeaders m_responseHeaders;
    float m_downloadProgress = 0.0f;
    float m_uploadProgress = 0.0f;
};

}  // namespace engine
