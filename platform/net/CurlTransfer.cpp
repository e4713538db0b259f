#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <mutex>

#include "platform/engine/Error.h"
#include "platform/net/WebRequest.h"

namespace engine {
namespace {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer must hold curl's longest message");

CURL* AsCurl(void* handle) {
    return static_cast<CURL*>(handle);
}

template <class V>
void SetOption(CURL* easy, CURLoption option, V value) {
    const CURLcode code = curl_easy_setopt(easy, option, value);
    if (code != CURLE_OK) {
        throw Error(std::string("web request: libcurl refused an option: ") + curl_easy_strerror(code));
    }
}

// A curl header line: "Name;" sends an empty value ("Name:" alone would remove the header).
std::string HeaderLineOf(const std::string& name, const std::string& value) {
    return value.empty() ? name + ";" : name + ": " + value;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

void CurlTransfer::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("libcurl failed to initialise");
    });
}

CurlTransfer::CurlTransfer(const WebRequest& request, const TransferSettings& settings, void* owner) {
    GlobalInit();
    m_easy = curl_easy_init();
    if (!m_easy) throw Error("web request: libcurl could not make a transfer");
    try {
        Setup(request, settings, owner);
    } catch (...) {
        curl_easy_cleanup(AsCurl(m_easy));
        curl_slist_free_all(static_cast<curl_slist*>(m_headerList));
        throw;
    }
}

void CurlTransfer::Setup(const WebRequest& request, const TransferSettings& settings, void* owner) {
    CURL* easy = AsCurl(m_easy);
    const std::string& method = request.Method();
    const std::string& body = request.RequestBody();

    SetOption(easy, CURLOPT_URL, request.Url().c_str());
    SetOption(easy, CURLOPT_PRIVATE, owner);
    SetOption(easy, CURLOPT_NOSIGNAL, 1L);
    SetOption(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    SetOption(easy, CURLOPT_FOLLOWLOCATION, 0L);
    SetOption(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    SetOption(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) SetOption(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    SetOption(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    if (request.Timeout() > 0.0) {
        SetOption(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.Timeout() * 1000.0)));
    }
    SetOption(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    SetOption(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    SetOption(easy, CURLOPT_WRITEDATA, static_cast<void*>(this));
    SetOption(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    SetOption(easy, CURLOPT_HEADERDATA, static_cast<void*>(this));

    if (method == "HEAD") {
        if (!body.empty()) throw Error("web request: a HEAD request cannot carry a body");
        SetOption(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && body.empty()) {
        SetOption(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Every other method sends its body (possibly empty, so a length is always declared).
        SetOption(easy, CURLOPT_POST, 1L);
        SetOption(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        SetOption(easy, CURLOPT_COPYPOSTFIELDS, body.data());
        if (method != "POST") SetOption(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    const HttpHeaders& headers = request.RequestHeaders();
    for (const auto& [name, value] : headers.Entries()) AppendHeader(HeaderLineOf(name, value));
    // curl would otherwise add a form content type to bodies and wait for 100-continue on big ones.
    if (!headers.Has("Content-Type")) AppendHeader("Content-Type:");
    if (!headers.Has("Expect")) AppendHeader("Expect:");
    SetOption(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(m_headerList));
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(AsCurl(m_easy));
    curl_slist_free_all(static_cast<curl_slist*>(m_headerList));
}

void CurlTransfer::AppendHeader(const std::string& line) {
    curl_slist* grown = curl_slist_append(static_cast<curl_slist*>(m_headerList), line.c_str());
    if (!grown) throw Error("web request: out of memory for headers");
    m_headerList = grown;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->m_body.append(data, size * count);
    return size * count;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->HeaderLine(std::string_view(data, size * count));
    return size * count;
}

void CurlTransfer::HeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A new answer (an interim 1xx, then the final one): its fields replace any before.
        m_headers.Clear();
        m_headersComplete = false;
        m_headerStatus = 0;
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            const std::string_view code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), m_headerStatus);
        }
        return;
    }
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
        if (m_headerStatus >= 200) m_headersComplete = true;
        return;
    }
    if (line.front() == ' ' || line.front() == '\t') {
        // An obsolete folded continuation of the previous field.
        m_headers.ExtendLast(trimmed);
        return;
    }
    const size_t colon = trimmed.find(':');
    if (colon == std::string_view::npos) return;
    m_headers.Add(Trim(trimmed.substr(0, colon)), Trim(trimmed.substr(colon + 1)));
}

long CurlTransfer::ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(AsCurl(m_easy), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

int64_t CurlTransfer::BytesReceived() const {
    curl_off_t bytes = 0;
    curl_easy_getinfo(AsCurl(m_easy), CURLINFO_SIZE_DOWNLOAD_T, &bytes);
    return static_cast<int64_t>(bytes);
}

int64_t CurlTransfer::BytesSent() const {
    curl_off_t bytes = 0;
    curl_easy_getinfo(AsCurl(m_easy), CURLINFO_SIZE_UPLOAD_T, &bytes);
    return static_cast<int64_t>(bytes);
}

std::string CurlTransfer::FailureText(int curlCode) const {
    if (m_errorBuffer[0] != '\0') return m_errorBuffer;
    return curl_easy_strerror(static_cast<CURLcode>(curlCode));
}

}  // namespace engine
