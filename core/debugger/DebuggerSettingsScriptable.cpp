/*
 * Describes the debugger settings to the engine's type system and builds the default asset in
 * code. The defaults come from the subsystem enumeration, so a new subsystem gets its entry once
 * COUNT includes it.
 */
#include "core/debugger/DebuggerSettingsScriptable.h"

#include <algorithm>

#include "platform/engine/TypeInfo.h"

namespace BNCore::Debugging {

void DebuggerSetting::Reflect(engine::TypeInfo<DebuggerSetting>& t) {
    t.Field("m_debugSystem", &DebuggerSetting::m_debugSystem)
        .Field("m_isEnabled", &DebuggerSetting::m_isEnabled);
}

void DebuggerSettingsScriptable::Reflect(engine::TypeInfo<DebuggerSettingsScriptable>& t) {
    t.Field("m_debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings)
        .Field("m_debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

std::shared_ptr<DebuggerSettingsScriptable> DebuggerSettingsScriptable::CreateDefault() {
    auto settings = std::make_shared<DebuggerSettingsScriptable>();
    // The cast needs the enumeration to run from 0 to COUNT - 1 without gaps.
    for (int i = 0; i < SharedSystems::COUNT; ++i)
        settings->m_debuggerSettings.emplace_back(static_cast<SharedSystems::Systems>(i),
                                                  DebuggerSetting::DEFAULT_SYSTEM_VALUE);
    // After sorting, a position no longer equals the subsystem's value, so entries must be found
    // by m_debugSystem. Equal names keep their enumeration order.
    std::stable_sort(
        settings->m_debuggerSettings.begin(), settings->m_debuggerSettings.end(),
        [](const DebuggerSetting& a, const DebuggerSetting& b) { return a.SystemName() < b.SystemName(); });
    return settings;
}

// Changes just the entries present; m_debugConsoleEnabled keeps its value.
void DebuggerSettingsScriptable::SetAllEnabled(bool enabled) {
    for (DebuggerSetting& setting : m_debuggerSettings) setting.m_isEnabled = enabled;
}

}  // namespace BNCore::Debugging
