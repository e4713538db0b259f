#include "platform/net/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/net/UrlScheme.h"

extern char** environ;

namespace engine {

UrlOpener::~UrlOpener() {
    Reap();
}

bool UrlOpener::OpenUrl(std::string_view url) {
    return World::Require().Service<UrlOpener>().Open(url);
}

bool UrlOpener::Open(std::string_view url) {
    Reap();
    if (!IsWebUrl(url)) {
        Log::Error("open URL: refused '" + std::string(url) + "': only http and https URLs are opened");
        return false;
    }
    if (m_headless) {
        m_recorded.emplace_back(url);
        Log::Info("open URL (headless, not launched): " + std::string(url));
        return true;
    }
    std::string program = m_program;
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        Log::Error("open URL: cannot launch " + m_program + ": " + std::strerror(failure));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void UrlOpener::Reap() {
    std::erase_if(m_children, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        return result == child || result < 0;
    });
}

}  // namespace engine
