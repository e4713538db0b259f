#include "core/debugger/DebuggerTypes.h"

#include "core/debugger/AssertManager.h"
#include "core/debugger/DebuggerSettingsScriptable.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore::Debugging {

void RegisterDebuggerTypes() {
    engine::TypeRegistry::Register<DebuggerSettingsScriptable>();
    engine::TypeRegistry::Register<AssertManager>();
    engine::TypeRegistry::Register<AssertDialog>();
}

}  // namespace BNCore::Debugging
