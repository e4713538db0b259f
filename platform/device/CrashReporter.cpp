/*
 * Keeps crash-report lines and exceptions in memory while echoing them to the engine log, and
 * answers dependency checks through a posted task. That task sets m_available, on which DefaultApp
 * depends, and then runs the caller's callback.
 */
#include "platform/device/CrashReporter.h"

#include "platform/device/MainThreadCallbacks.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::Missing:
            return "missing";
        case DependencyStatus::UpdateRequired:
            return "update required";
        case DependencyStatus::Disabled:
            return "disabled";
        case DependencyStatus::Failed:
            return "failed";
    }
    return "unknown";
}

CrashReporter::CrashReporter(World& world) : m_world(world) {
    m_world.Service<MainThreadCallbacks>();  // made first, so it outlives this service
}

CrashReporter& CrashReporter::Get() {
    return World::Require().Service<CrashReporter>();
}

void CrashReporter::LogLine(std::string line) {
    Log::Info("crash report log: " + line);
    m_lines.push_back(std::move(line));
}

void CrashReporter::LogException(std::string message) {
    Log::Info("crash report exception: " + message);
    m_exceptions.push_back(std::move(message));
}

void CrashReporter::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (!done) throw Error("CrashReporter::CheckDependenciesAsync needs a callback");
    // Read at the time of the call, so a SetDependencyStatus made before the callback runs changes
    // only later checks.
    const DependencyStatus status = m_status;
    m_world.Service<MainThreadCallbacks>().Post([this, status, done = std::move(done)] {
        // Set before done runs, so a callback that receives Available can already use DefaultApp.
        // A later check with another status makes DefaultApp null again.
        m_available = status == DependencyStatus::Available;
        done(status);
    });
}

}  // namespace engine
