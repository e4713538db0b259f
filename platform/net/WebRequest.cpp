#include "platform/net/WebRequest.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/World.h"
#include "platform/net/UrlScheme.h"
#include "platform/net/WebRequests.h"

namespace engine {
namespace {

struct Sequence {
    size_t length;
    bool valid;
};

// The UTF-8 sequence at `at`: a well-formed one, or else the maximal ill-formed prefix (one
// replacement character stands for it, as the Unicode standard recommends).
Sequence SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1, true};
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    size_t good = 1;
    while (good < length && at + good < text.size()) {
        const unsigned char next = byte(at + good);
        const bool fits = good == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        if (!fits) break;
        ++good;
    }
    return {good, good == length};
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string_view method, std::string_view url) {
    // A method is an HTTP token, like a header name.
    if (!HttpHeaders::IsValidName(method))
        throw engine::Error("web request: '" + std::string(method) + "' is not a method");
    if (!IsWebUrl(url)) {
        throw engine::Error("web request: '" + std::string(url) + "' is not an http or https URL");
    }
    return std::shared_ptr<WebRequest>(new WebRequest(std::string(method), std::string(url)));
}

WebRequest::WebRequest(std::string method, std::string url)
    : m_method(std::move(method)), m_url(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::RequireUnsent(const char* what) const {
    if (m_sent) throw engine::Error(std::string("web request: ") + what + " after Send (" + m_url + ")");
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    RequireUnsent("SetHeader");
    m_requestHeaders.Set(name, value);
}

void WebRequest::SetBody(std::string bytes) {
    RequireUnsent("SetBody");
    m_requestBody = std::move(bytes);
}

void WebRequest::SetBody(const std::vector<uint8_t>& bytes) {
    SetBody(std::string(bytes.begin(), bytes.end()));
}

void WebRequest::SetTimeout(double seconds) {
    RequireUnsent("SetTimeout");
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw engine::Error("web request: time-out must be 0 or a positive number of seconds");
    }
    m_timeout = seconds;
}

void WebRequest::Send() {
    RequireUnsent("Send");
    World::Require().Service<WebRequests>().Start(shared_from_this());
}

void WebRequest::Abort() {
    if (m_sent && !m_done) m_abortRequested = true;
}

std::vector<uint8_t> WebRequest::BodyBytes() const {
    return std::vector<uint8_t>(m_responseBody.begin(), m_responseBody.end());
}

std::string WebRequest::Text() const {
    std::string out;
    out.reserve(m_responseBody.size());
    size_t at = 0;
    while (at < m_responseBody.size()) {
        const Sequence sequence = SequenceAt(m_responseBody, at);
        if (sequence.valid) {
            out.append(m_responseBody, at, sequence.length);
        } else {
            out += "\xEF\xBF\xBD";
        }
        at += sequence.length;
    }
    return out;
}

int64_t WebRequest::ContentLength() const {
    if (!m_responseHeaders.Has("Content-Length")) return -1;
    const std::string text = m_responseHeaders.Get("Content-Length");
    int64_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return -1;
    return value;
}

}  // namespace engine
