/*
 * Keeps the loaded settings and the ignored stack traces in a service of the current world, so
 * another world starts with its own. Settings holds nothing until Init has run. The colour and tab
 * helpers use no state.
 */
#include "core/debugger/Debugger.h"

#include <array>

#include "core/debugger/DebuggerSettingsScriptable.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace BNCore::Debugging {

namespace {
DebuggerState& State() {
    return engine::World::Require().Service<DebuggerState>();
}
// Indexed by the value of Debugger::Colour, so both orders must match: GREEN is 3 and gives
// "00FF00FF".
constexpr std::array<const char*, 6> COLOURS{"C0C0C0FF", "FF0000FF", "00FFFFFF",
                                             "00FF00FF", "FFFF00FF", "000000FF"};
}  // namespace

void Debugger::Init(int) {
    State().m_settings =
        engine::Resources::Load<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::RESOURCE_PATH);
}

std::shared_ptr<DebuggerSettingsScriptable> Debugger::Settings() {
    return State().m_settings;
}

void Debugger::IgnoreStackTrace(const std::string& stackTrace) {
    State().m_ignoredStackTraces.insert(stackTrace);
}

bool Debugger::IsStackTraceIgnored(const std::string& stackTrace) {
    return State().m_ignoredStackTraces.count(stackTrace) > 0;
}

std::string Debugger::GetColour(int colour) {
    if (colour < 0 || colour >= static_cast<int>(COLOURS.size())) return COLOURS[0];
    return COLOURS[static_cast<size_t>(colour)];
}

// The test comes before the cast, since a negative n would become a huge length.
std::string Debugger::GetTabs(int n) {
    return n < 1 ? std::string() : std::string(static_cast<size_t>(n), '\t');
}

}  // namespace BNCore::Debugging
