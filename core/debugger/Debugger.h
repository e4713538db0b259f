#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore::Debugging {

class DebuggerSettingsScriptable;

// The service layer's debug log. Logging is switched off in this build: every log operation does
// nothing (the engine log carries what matters). What remains is the settings load, the ignored
// stack traces and the colour and tab helpers.
class Debugger {
public:
    enum class Severity : int { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    enum class Colour : int { WHITE = 0, RED = 1, BLUE = 2, GREEN = 3, YELLOW = 4, BLACK = 5 };

    // A log subsystem as callers name it.
    struct System {
        std::string name;
        bool enableLogging = false;
    };

    // Loads the settings asset when present; nothing else.
    static void Init(int type = 0);
    static std::shared_ptr<DebuggerSettingsScriptable> Settings();

    static void Log(std::string_view, const System* = nullptr) {}
    static void Warning(std::string_view, const System* = nullptr) {}
    static void Error(std::string_view, const System* = nullptr) {}
    static void Assert(bool, std::string_view = {}) {}
    static void LogHashtableAsJson(std::string_view) {}
    static void PrintHashTableAsServerObject(std::string_view) {}
    static void PrintDictionaryAsServerObject(std::string_view) {}
    static void PrintHashTableKeys(std::string_view) {}
    static void SetLoggingEnabled(bool) {}
    static void EnableDebugPopups(bool) {}
    static void CloseFileStream() {}
    static void EnableAllSystems(bool) {}
    static void SetLoggingLevel(Severity) {}

    static void IgnoreStackTrace(const std::string& stackTrace);
    static bool IsStackTraceIgnored(const std::string& stackTrace);
    // The colour's RGBA text; a value outside 0..5 gives the white text.
    static std::string GetColour(int colour);
    static std::string GetColour(Colour colour) { return GetColour(static_cast<int>(colour)); }
    // n tab characters; "" for n < 1.
    static std::string GetTabs(int n);
};

// The debugger's state in one world.
class DebuggerState : public engine::WorldService {
public:
    explicit DebuggerState(engine::World&) {}
    std::set<std::string> m_ignoredStackTraces;
    std::shared_ptr<DebuggerSettingsScriptable> m_settings;
};

}  // namespace BNCore::Debugging
