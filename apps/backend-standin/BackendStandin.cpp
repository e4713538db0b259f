/*
 * Runs an httplib server on its own thread and answers each request from a route table, then from
 * a fallback handler, then with 404. Start binds the port and waits until the server runs; every
 * request then passes through Serve, which records it, notifies waiters and observer, and picks
 * the reply. Two mutexes split the work: one puts Start and Stop in sequence, the other guards the
 * data Serve shares with the public methods. The condition variable serves both threads waiting
 * for requests and replies being held back, and Stop uses it to release the latter before joining.
 */
#include "apps/backend-standin/BackendStandin.h"

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace standin {
namespace {

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can have.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Fields the server library adds to a request's headers for its own use.
bool IsServerAnnotation(std::string_view name) {
    for (std::string_view added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
        if (name == added) return true;
    }
    return false;
}

RecordedRequest Record(const httplib::Request& request) {
    RecordedRequest record;
    record.method = request.method;
    const size_t question = request.target.find('?');
    // Works from the raw target because the library's own path is already decoded. Without a "?"
    // the position is npos, so the whole target becomes the path and the query stays empty.
    record.path = request.target.substr(0, question);
    if (question != std::string::npos) record.query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.headers) {
        if (!IsServerAnnotation(name)) record.headers.emplace_back(name, value);
    }
    record.body = request.body;
    return record;
}

void Apply(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // The content type is held back from the plain headers and handed over with the body, so it is
    // set once. With an empty body it is not sent at all.
    std::string contentType = "text/plain";
    for (const auto& [name, value] : reply.headers) {
        if (SameName(name, "Content-Type")) {
            contentType = value;
        } else if (!SameName(name, "Content-Length")) {  // the server computes the length
            response.set_header(name, value);
        }
    }
    if (!reply.body.empty()) response.set_content(reply.body, contentType);
}

// How long Start waits for the new thread to report a running server.
constexpr auto START_LIMIT = std::chrono::seconds(5);

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return "";
}

// Routes, handler, observer and recorded requests are not cleared by Stop, so they carry over to
// the next Start. The three HTTPS fields are set in the constructor only and are read without a
// lock.
struct BackendStandin::Impl {
    bool https = false;
    std::string certFile;
    std::string keyFile;

    // Kept apart from the data mutex because Stop holds it while joining, and requests still in
    // progress need the data mutex to finish.
    std::mutex lifecycle;  // Start and Stop
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    mutable std::mutex mutex;  // everything below
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Reply> routes;
    Handler handler;
    Observer observer;
    std::vector<RecordedRequest> requests;
    bool stopping = false;
    int port = 0;

    void Serve(const httplib::Request& request, httplib::Response& response);
};

// Runs on the server's worker threads, possibly several at once. The request is recorded before
// its reply is chosen, so WaitForRequests can return before the client has its answer.
void BackendStandin::Impl::Serve(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest record = Record(request);
    std::optional<Reply> reply;
    Handler fallback;
    Observer watcher;
    {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(record);
        const auto found = routes.find({record.method, record.path});
        if (found != routes.end()) reply = found->second;
        // The callbacks are copied under the lock and called after it is released, so they can use
        // members such as Requests() or Route() without deadlock, and a slow one does not block
        // other requests.
        fallback = handler;
        watcher = observer;
    }
    // Wakes all waiters, since held replies and WaitForRequests share this condition and waking
    // just one could pick the wrong kind.
    changed.notify_all();
    if (watcher) watcher(record);
    // A configured route wins: the handler is not even called when one matched.
    if (!reply && fallback) reply = fallback(record);
    if (!reply) reply = Reply{404, {}, "no route for " + record.method + " " + record.path, {}, false};

    if (reply->stall || reply->delay.count() > 0) {
        std::unique_lock<std::mutex> lock(mutex);
        if (reply->stall) {
            // The wait gives up the mutex, so other requests go on meanwhile. A stalled reply
            // waits for Stop alone, and stall takes precedence over a delay.
            changed.wait(lock, [&] { return stopping; });
        } else {
            changed.wait_for(lock, reply->delay, [&] { return stopping; });
        }
        // A held reply cut short by Stop is dropped and answered with 503. A delay that simply ran
        // out goes on to the chosen reply.
        if (stopping) {
            response.status = 503;
            return;
        }
    }
    Apply(*reply, response);
}

BackendStandin::BackendStandin() : m_impl(std::make_unique<Impl>()) {}

BackendStandin::BackendStandin(const std::string& certFile, const std::string& keyFile)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->https = true;
    m_impl->certFile = certFile;
    m_impl->keyFile = keyFile;
}

BackendStandin::~BackendStandin() {
    Stop();
}

// The path is matched exactly against the raw request path, without the query; an escaped path
// must be given in its escaped form.
void BackendStandin::Route(std::string method, std::string path, Reply reply) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->routes[{std::move(method), std::move(path)}] = std::move(reply);
}

void BackendStandin::SetHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->handler = std::move(handler);
}

void BackendStandin::SetObserver(Observer observer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->observer = std::move(observer);
}

// Until the port is bound, a failure throws without having changed any state, so Start can be
// called again.
int BackendStandin::Start(int port) {
    Impl& impl = *m_impl;
    std::lock_guard<std::mutex> lifecycle(impl.lifecycle);
    if (impl.server) throw std::runtime_error("backend stand-in: already running");
    if (port < 0 || port > 65535)
        throw std::runtime_error("backend stand-in: bad port " + std::to_string(port));
    std::unique_ptr<httplib::Server> server;
    if (impl.https) {
        server = std::make_unique<httplib::SSLServer>(impl.certFile.c_str(), impl.keyFile.c_str());
    } else {
        server = std::make_unique<httplib::Server>();
    }
    if (!server->is_valid()) {
        throw std::runtime_error("backend stand-in: cannot use the certificate " + impl.certFile +
                                 " and key " + impl.keyFile);
    }
    // One request per connection: a client's idle kept-alive connection would otherwise hold Stop.
    server->set_keep_alive_max_count(1);
    // Seconds and microseconds: two seconds each for reading and writing, so that a client gone
    // silent cannot hold a worker, and with it Stop, for long.
    server->set_read_timeout(2, 0);
    server->set_write_timeout(2, 0);
    const httplib::Server::Handler serve = [&impl](const httplib::Request& request,
                                                   httplib::Response& response) {
        impl.Serve(request, response);
    };
    // Every listed method goes to the same function, as the choice by method and path is made in
    // Serve.
    server->Get(".*", serve);
    server->Post(".*", serve);
    server->Put(".*", serve);
    server->Patch(".*", serve);
    server->Delete(".*", serve);
    server->Options(".*", serve);

    int bound = -1;
    if (port == 0) {
        bound = server->bind_to_any_port("127.0.0.1");
    } else if (server->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0)
        throw std::runtime_error("backend stand-in: cannot listen on 127.0.0.1:" + std::to_string(port));
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // Cleared before the thread starts; left set from an earlier Stop, it would turn every
        // delayed or stalled reply into an immediate 503.
        impl.stopping = false;
        impl.port = bound;
    }
    httplib::Server* raw = server.get();
    // Shared ownership, because a thread that gets detached below may set the flag after this
    // function has returned.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    impl.thread = std::thread([raw, ended] {
        raw->listen_after_bind();
        *ended = true;
    });
    // Stop only takes effect on a running server, so do not return before it runs.
    const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
    // Ends on whichever comes first: the server runs, its thread has finished, or the time limit
    // is over.
    while (!raw->is_running() && !*ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (raw->is_running()) {
        impl.server = std::move(server);
        return bound;
    }
    if (*ended) {
        // The thread object must be joined or detached before it is destroyed or assigned again,
        // otherwise the program terminates.
        impl.thread.join();
    } else {
        // Neither running nor ended: leave the server to its thread rather than block here.
        impl.thread.detach();
        static_cast<void>(server.release());
    }
    std::lock_guard<std::mutex> lock(impl.mutex);
    impl.port = 0;
    throw std::runtime_error("backend stand-in: the server did not start");
}

// Does nothing when no server runs, so the destructor can call it every time. It must not be
// called from a handler or observer: the join would wait for the very request that is calling.
void BackendStandin::Stop() {
    Impl& impl = *m_impl;
    std::lock_guard<std::mutex> lifecycle(impl.lifecycle);
    if (!impl.server) return;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // Set under the mutex so that a reply about to wait cannot miss it between checking the
        // flag and going to sleep. Held replies must be released before the join, which waits for
        // their workers.
        impl.stopping = true;
    }
    impl.changed.notify_all();
    impl.server->stop();
    if (impl.thread.joinable()) impl.thread.join();
    impl.server.reset();
    std::lock_guard<std::mutex> lock(impl.mutex);
    impl.port = 0;
}

// The port doubles as the running flag: it is nonzero from the moment it is bound until Stop has
// joined the thread.
bool BackendStandin::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->port != 0;
}

int BackendStandin::Port() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->port;
}

bool BackendStandin::IsHttps() const {
    return m_impl->https;
}

// Meant to be called after Start; while stopped, the port in the URL is 0.
std::string BackendStandin::BaseUrl() const {
    return std::string(IsHttps() ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port());
}

std::vector<RecordedRequest> BackendStandin::Requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requests;
}

size_t BackendStandin::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requests.size();
}

void BackendStandin::ClearRequests() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->requests.clear();
}

// Counts the requests now in the list, including those recorded before the call, so ClearRequests
// starts the count afresh. A Stop does not end the wait early.
bool BackendStandin::WaitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    return m_impl->changed.wait_for(lock, limit, [&] { return m_impl->requests.size() >= count; });
}

}  // namespace standin
