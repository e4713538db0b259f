/*
 * Exposes the dead zone and factor inherited from PointerControl, which does the tracking.
 */
#include "framework/widgets/DragControl.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void DragControl::Reflect(engine::TypeInfo<DragControl>& t) {
    t.Field("m_deadZone", &DragControl::m_deadZone).Field("m_factor", &DragControl::m_factor);
}

}  // namespace BNGameplay
