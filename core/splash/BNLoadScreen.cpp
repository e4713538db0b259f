/*
 * Registers the label reference with the engine's type info under its field name.
 */
#include "core/splash/BNLoadScreen.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameCore {

void BNLoadScreen::Reflect(engine::TypeInfo<BNLoadScreen>& t) {
    t.Field("m_loadingText", &BNLoadScreen::m_loadingText);
}

}  // namespace BNGameCore
