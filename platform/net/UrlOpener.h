#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// Opens web pages in the system browser. Only http and https URLs are accepted. The opener program
// ("xdg-open", found on PATH) is launched directly with the URL as its only argument (posix_spawnp,
// no shell), and is not waited for; finished openers are reaped on later calls. In headless mode
// (set by the host) nothing is launched and the URL is recorded instead.
class UrlOpener : public WorldService {
public:
    explicit UrlOpener(World&) {}
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    ~UrlOpener() override;

    // True when the URL was handed to the opener (or recorded). A URL of another scheme, or an
    // opener that cannot be launched, is refused with an error in the log and false.
    bool Open(std::string_view url);

    void SetHeadless(bool headless) { m_headless = headless; }
    bool IsHeadless() const { return m_headless; }
    void SetProgram(std::string program) { m_program = std::move(program); }
    const std::string& Program() const { return m_program; }
    // URLs accepted in headless mode, in order.
    const std::vector<std::string>& Recorded() const { return m_recorded; }

    // Opens through the current world's service (throws engine::Error when there is no world).
    static bool OpenUrl(std::string_view url);

private:
    void Reap();

    bool m_headless = false;
    std::string m_program = "xdg-open";
    std::vector<std::string> m_recorded;
    std::vector<pid_t> m_children;
};

}  // namespace engine
