// backend-standin: serves configured routes on 127.0.0.1 over HTTP or HTTPS and prints every
// request it receives as one JSON line on stdout, until SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>

#include "apps/backend-standin/BackendProtocol.h"
#include "apps/backend-standin/BackendStandin.h"
#include "apps/backend-standin/StandinJson.h"

namespace {

// Printed to stdout for --help, and to stderr after the problem when the command line is wrong.
constexpr const char* USAGE =
    "usage: backend-standin [--port N] [--cert FILE --key FILE] [--routes FILE] [--protocol]\n"
    "                       [--base-path PATH] [--events-path PATH] [--settings FILE]\n"
    "  --port N       port on 127.0.0.1 (default 0: any free port)\n"
    "  --cert FILE    PEM certificate: serve HTTPS (needs --key)\n"
    "  --key FILE     PEM private key of the certificate\n"
    "  --routes FILE  routes to answer (JSON: {\"routes\": [{\"method\", \"path\", \"status\",\n"
    "                 \"headers\", \"body\", \"delay_ms\", \"stall\"}]}); others get 404\n"
    "  --protocol     answer the game backend's protocol (users, games-settings, gdpr/consent,\n"
    "                 the event stream; POST <base>_standin/status {\"status\": N, \"count\": N}\n"
    "                 makes the next calls answer status N) for requests no route answers\n"
    "  --base-path P  path the backend's endpoints sit under (default /)\n"
    "  --events-path P  path of the analytics event stream (default /events)\n"
    "  --settings FILE  the remote settings document games-settings serves (a JSON object)\n"
    "  --help         this text\n";

// The defaults are what a run without flags gets. In the string members that start empty, empty
// means "not given", so an empty value on the command line counts as leaving the flag out.
struct Options {
    int port = 0;
    // cert and key are both empty for HTTP and both set for HTTPS; main refuses a mix.
    std::string cert;
    std::string key;
    std::string routes;
    bool protocol = false;
    std::string basePath = "/";
    std::string eventsPath = "/events";
    std::string settings;
};

// Reads in binary so the bytes arrive unchanged. An empty file still gives true with an empty out;
// false means it could not be opened, and out is then untouched.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    out = text.str();
    return true;
}

// Returns the exit status for main to pass on: 2 for a bad command line or unreadable file,
// against 1 for an exception. Writing to stderr keeps stdout for the request lines.
int Usage(const std::string& problem) {
    std::cerr << "backend-standin: " << problem << "\n" << USAGE;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            std::cout << USAGE;
            return 0;
        }
        // Takes no value, so it must be handled before the code below consumes the next argument.
        if (flag == "--protocol") {
            options.protocol = true;
            continue;
        }
        // Checked before the value, so a misspelt last flag is reported as unknown rather than as
        // missing its value.
        if (flag != "--port" && flag != "--cert" && flag != "--key" && flag != "--routes" &&
            flag != "--base-path" && flag != "--events-path" && flag != "--settings") {
            return Usage("unknown flag " + flag);
        }
        if (i + 1 >= argc) return Usage("missing value for " + flag);
        // The next argument is taken whatever it looks like: "--cert --key" sets cert to "--key".
        const std::string value = argv[++i];
        if (flag == "--port") {
            // The whole text must be a number: "80a" stops at the "a", so end falls short; an
            // empty value or one too large for int sets ec; "-1" parses and fails the range check.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (ec != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                return Usage("invalid value '" + value + "' for --port");
            }
        } else if (flag == "--cert") {
            options.cert = value;
        } else if (flag == "--key") {
            options.key = value;
        } else if (flag == "--base-path") {
            options.basePath = value;
        } else if (flag == "--events-path") {
            // The empty test comes first because front() on an empty string is undefined.
            if (value.empty() || value.front() != '/') return Usage("--events-path must start with /");
            options.eventsPath = value;
        } else if (flag == "--settings") {
            options.settings = value;
        } else {
            // Only --routes is left here. A flag added to the list above needs its own branch, or
            // its value lands in routes.
            options.routes = value;
        }
    }
    // Compared after the loop so the two flags may come in either order.
    if (options.cert.empty() != options.key.empty()) return Usage("--cert and --key go together");

    // Signals are taken by sigwait below; blocked before any thread starts so none receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit this mask. A signal that arrives during startup stays pending until sigwait
    // takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        standin::BackendStandin server = options.cert.empty()
                                             ? standin::BackendStandin()
                                             : standin::BackendStandin(options.cert, options.key);
        if (!options.routes.empty()) {
            std::string text;
            if (!ReadFile(options.routes, text)) return Usage("cannot read " + options.routes);
            // Entries are taken by reference so each reply can be moved out; the parsed vector
            // lives until the loop ends.
            for (standin::ConfiguredRoute& entry : standin::ParseRoutes(text)) {
                server.Route(entry.method, entry.path, std::move(entry.reply));
            }
        }
        standin::BackendProtocol protocol({options.basePath, options.eventsPath, 0});
        // The settings file is read even without --protocol, so a wrong path still ends the run.
        if (!options.settings.empty()) {
            std::string text;
            if (!ReadFile(options.settings, text)) return Usage("cannot read " + options.settings);
            protocol.SetGameSettings(text);
        }
        if (options.protocol) protocol.Attach(server);
        std::mutex out;
        // Set before Start so that the first request is already observed. The lock keeps lines
        // from different threads whole, and endl flushes each one for a reader on a pipe.
        server.SetObserver([&out](const standin::RecordedRequest& request) {
            std::lock_guard<std::mutex> lock(out);
            std::cout << standin::RequestToJson(request) << std::endl;
        });
        server.Start(options.port);
        {
            // Printed after Start, when a port of 0 has become a real one. Requests may already be
            // printing, hence the lock.
            std::lock_guard<std::mutex> lock(out);
            std::cout << "backend-standin listening on " << server.BaseUrl() << std::endl;
        }
        int received = 0;
        // Main sleeps here. Which signal came makes no difference, so received is not read.
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "backend-standin: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
