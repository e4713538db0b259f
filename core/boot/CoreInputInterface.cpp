/*
 * Exposes the input hook's three settings by name, so that scene data can replace the defaults
 * given in the class.
 */
#include "core/boot/CoreInputInterface.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void CoreInputInterface::Reflect(engine::TypeInfo<CoreInputInterface>& t) {
    t.Field("m_maxFingerCount", &CoreInputInterface::m_maxFingerCount)
        .Field("m_stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds)
        .Field("m_popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

}  // namespace BNCore
