#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/debugger/SharedSystems.h"
#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore::Debugging {

// Whether one log subsystem writes.
class DebuggerSetting {
public:
    static constexpr bool DEFAULT_SYSTEM_VALUE = false;
    static void Reflect(engine::TypeInfo<DebuggerSetting>& t);

    DebuggerSetting() = default;
    DebuggerSetting(SharedSystems::Systems system, bool enabled)
        : m_debugSystem(system), m_isEnabled(enabled) {}

    std::string SystemName() const { return std::string(SharedSystems::Name(m_debugSystem)); }
    DebuggerSetting Clone() const { return DebuggerSetting(m_debugSystem, m_isEnabled); }

    SharedSystems::Systems m_debugSystem = SharedSystems::Systems::SERVER;
    bool m_isEnabled = DEFAULT_SYSTEM_VALUE;
};

// The debugger's authored settings ("DebuggerSettings/DebuggerSettings"). Logging is off in this
// build whatever they say; they are loaded so the asset stays valid data.
class DebuggerSettingsScriptable : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "DebuggerSettings/DebuggerSettings";
    static void Reflect(engine::TypeInfo<DebuggerSettingsScriptable>& t);

    // A new asset: one setting per subsystem, each off, sorted by the subsystem's name.
    static std::shared_ptr<DebuggerSettingsScriptable> CreateDefault();
    void SetAllEnabled(bool enabled);

    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = false;
};

}  // namespace BNCore::Debugging
