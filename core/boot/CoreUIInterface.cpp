#include "core/boot/CoreUIInterface.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void CoreUIInterface::Reflect(engine::TypeInfo<CoreUIInterface>& t) {
    t.Field("m_canvas", &CoreUIInterface::m_canvas);
}

}  // namespace BNCore
