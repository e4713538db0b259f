#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The answer of the crash reporter's dependency check.
enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled, Failed };
std::string_view DependencyStatusName(DependencyStatus status);

// The crash reporter's app instance, given once a dependency check answered Available.
struct CrashReporterApp {
    std::string name;
};

// A recording stand-in of the crash-reporting SDK: lines and exceptions are kept (and echoed to
// the engine log as information), nothing leaves the machine. The dependency check answers on the
// main thread in the next frame (MainThreadCallbacks), with Available unless a test chose
// otherwise.
class CrashReporter : public WorldService {
public:
    static constexpr const char* DEFAULT_APP_NAME = "[DEFAULT]";

    explicit CrashReporter(World& world);
    static CrashReporter& Get();

    void LogLine(std::string line);
    void LogException(const std::exception& error) { LogException(std::string(error.what())); }
    void LogException(std::string message);
    // Throws engine::Error for an empty callback.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Null until a check answered Available.
    const CrashReporterApp* DefaultApp() const { return m_available ? &m_app : nullptr; }

    // What later checks answer (tests).
    void SetDependencyStatus(DependencyStatus status) { m_status = status; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::vector<std::string>& Exceptions() const { return m_exceptions; }

private:
    World& m_world;
    DependencyStatus m_status = DependencyStatus::Available;
    bool m_available = false;
    CrashReporterApp m_app{DEFAULT_APP_NAME};
    std::vector<std::string> m_lines;
    std::vector<std::string> m_exceptions;
};

}  // namespace engine
