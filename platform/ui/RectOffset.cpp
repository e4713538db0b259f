/*
 * Registers the four insets with TypeInfo, each under its own member name.
 */
#include "platform/ui/RectOffset.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void RectOffset::Reflect(TypeInfo<RectOffset>& t) {
    t.Field("m_left", &RectOffset::m_left)
        .Field("m_right", &RectOffset::m_right)
        .Field("m_top", &RectOffset::m_top)
        .Field("m_bottom", &RectOffset::m_bottom);
}

}  // namespace engine
