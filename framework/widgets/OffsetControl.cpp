#include "framework/widgets/OffsetControl.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void OffsetControl::Reflect(engine::TypeInfo<OffsetControl>& t) {
    t.Field("m_deadZone", &OffsetControl::m_deadZone).Field("m_factor", &OffsetControl::m_factor);
}

void OffsetControl::Start() {
    // A press that began earlier sends no new DOWN, so it is started here, provided a receiver is
    // already registered.
    if (TouchArea::IsInputDown() && GetReceiver()) BeginPress();
}

}  // namespace BNGameplay
