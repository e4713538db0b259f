// backend-standin: serves configured routes on 127.0.0.1 over HTTP or HTTPS and prints every
// request it receives as one JSON line on stdout, until SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>

#include "apps/backend-standin/BackendStandin.h"
#include "apps/backend-standin/StandinJson.h"

namespace {

constexpr const char* USAGE =
    "usage: backend-standin [--port N] [--cert FILE --key FILE] [--routes FILE]\n"
    "  --port N       port on 127.0.0.1 (default 0: any free port)\n"
    "  --cert FILE    PEM certificate: serve HTTPS (needs --key)\n"
    "  --key FILE     PEM private key of the certificate\n"
    "  --routes FILE  routes to answer (JSON: {\"routes\": [{\"method\", \"path\", \"status\",\n"
    "                 \"headers\", \"body\", \"delay_ms\", \"stall\"}]}); others get 404\n"
    "  --help         this text\n";

struct Options {
    int port = 0;
    std::string cert;
    std::string key;
    std::string routes;
};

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
        if (flag != "--port" && flag != "--cert" && flag != "--key" && flag != "--routes") {
            return Usage("unknown flag " + flag);
        }
        if (i + 1 >= argc) return Usage("missing value for " + flag);
        const std::string value = argv[++i];
        if (flag == "--port") {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (ec != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                return Usage("invalid value '" + value + "' for --port");
            }
        } else if (flag == "--cert") {
            options.cert = value;
        } else if (flag == "--key") {
            options.key = value;
        } else {
            options.routes = value;
        }
    }
    if (options.cert.empty() != options.key.empty()) return Usage("--cert and --key go together");

    // Signals are taken by sigwait below; blocked before any thread starts so none receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        standin::BackendStandin server = options.cert.empty()
                                             ? standin::BackendStandin()
                                             : standin::BackendStandin(options.cert, options.key);
        if (!options.routes.empty()) {
            std::ifstream file(options.routes, std::ios::binary);
            if (!file) return Usage("cannot read " + options.routes);
            std::ostringstream text;
            text << file.rdbuf();
            for (standin::ConfiguredRoute& entry : standin::ParseRoutes(text.str())) {
                server.Route(entry.method, entry.path, std::move(entry.reply));
            }
        }
        std::mutex out;
        server.SetObserver([&out](const standin::RecordedRequest& request) {
            std::lock_guard<std::mutex> lock(out);
            std::cout << standin::RequestToJson(request) << std::endl;
        });
        server.Start(options.port);
        {
            std::lock_guard<std::mutex> lock(out);
            std::cout << "backend-standin listening on " << server.BaseUrl() << std::endl;
        }
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "backend-standin: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
