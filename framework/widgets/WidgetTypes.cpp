/*
 * Hands four input widget components to the engine's type registry; it keeps no flag of its own,
 * so a repeated call simply registers the same types again.
 */
#include "framework/widgets/WidgetTypes.h"

#include "framework/widgets/DragControl.h"
#include "framework/widgets/OffsetControl.h"
#include "framework/widgets/TouchArea.h"
#include "framework/widgets/VirtualJoystick.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterWidgetTypes() {
    engine::TypeRegistry::Register<TouchArea>();
    engine::TypeRegistry::Register<VirtualJoystick>();
    engine::TypeRegistry::Register<OffsetControl>();
    engine::TypeRegistry::Register<DragControl>();
}

}  // namespace BNGameplay
