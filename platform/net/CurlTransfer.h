#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/net/HttpHeaders.h"

namespace engine {

class WebRequest;

// What the network service applies to every exchange it starts.
struct TransferSettings {
    std::string caFile;  // "" = the system's authorities
    std::chrono::milliseconds connectTimeout{10000};
};

// One libcurl easy handle set up for a request, with the buffers its callbacks fill while the
// multi handle performs. Internal to the network service; it never touches the WebRequest after
// construction (the service copies results across in the pump).
class CurlTransfer {
public:
    // Throws engine::Error when libcurl refuses the setup.
    CurlTransfer(const WebRequest& request, const TransferSettings& settings, void* owner);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // libcurl's process-wide set-up, done once (thread-safe).
    static void GlobalInit();

    void* Easy() const { return m_easy; }
    // The final (non-1xx) answer's header block has arrived.
    bool HeadersComplete() const { return m_headersComplete; }
    long HeaderStatus() const { return m_headerStatus; }
    const HttpHeaders& Headers() const { return m_headers; }
    std::string TakeBody() { return std::move(m_body); }
    long ResponseCode() const;
    int64_t BytesReceived() const;
    int64_t BytesSent() const;
    // curl's detailed message for a failed transfer, else its generic text for the code.
    std::string FailureText(int curlCode) const;

private:
    void Setup(const WebRequest& request, const TransferSettings& settings, void* owner);
    void AppendHeader(const std::string& line);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void HeaderLine(std::string_view line);

    void* m_easy = nullptr;
    void* m_headerList = nullptr;
    std::string m_body;
    HttpHeaders m_headers;
    long m_headerStatus = 0;
    bool m_headersComplete = false;
    char m_errorBuffer[256] = {};
};

}  // namespace engine
