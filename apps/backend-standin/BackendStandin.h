#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// What a route answers.
struct Reply {
    int status = 200;
    HeaderList headers;  // a Content-Type here types the body (default text/plain)
    std::string body;
    // Wait this long before answering.
    std::chrono::milliseconds delay{0};
    // Never answer: hold the connection silent until the server stops.
    bool stall = false;
};

// A request as it arrived. `path` and `query` are the raw request target split at "?", exactly
// as the client escaped them.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    HeaderList headers;
    std::string body;

    // The first value of a header (case-insensitive name); "" when absent.
    std::string Header(std::string_view name) const;
};

// A small HTTP or HTTPS server on 127.0.0.1 that answers configured routes (method and path) and
// records every request, for tests and for running the game against a local backend. A request no
// route matches goes to the handler when one is set, else it gets 404. Connections are not kept
// alive, so Stop returns promptly. All members are thread-safe.
class BackendStandin {
public:
    // Plain HTTP.
    BackendStandin();
    // HTTPS with a PEM certificate and its private key.
    BackendStandin(const std::string& certFile, const std::string& keyFile);
    BackendStandin(const BackendStandin&) = delete;
    BackendStandin& operator=(const BackendStandin&) = delete;
    ~BackendStandin();

    // Sets (or replaces) the answer of a method and path.
    void Route(std::string method, std::string path, Reply reply);
    using Handler = std::function<std::optional<Reply>(const RecordedRequest&)>;
    void SetHandler(Handler handler);
    // Called on the server's thread with every request once recorded.
    using Observer = std::function<void(const RecordedRequest&)>;
    void SetObserver(Observer observer);

    // Listens on 127.0.0.1 (port 0: an ephemeral one) and returns the port. Throws
    // std::runtime_error when the certificate cannot be used or the port cannot be bound.
    int Start(int port = 0);
    // Releases stalled and delayed answers, stops listening and joins the server thread.
    void Stop();
    bool IsRunning() const;
    int Port() const;
    bool IsHttps() const;
    // "http://127.0.0.1:<port>" or "https://..."
    std::string BaseUrl() const;

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();
    // Waits until at least `count` requests are recorded or `limit` passes; true when they are.
    bool WaitForRequests(size_t count, std::chrono::milliseconds limit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace standin
