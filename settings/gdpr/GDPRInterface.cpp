/*
 * Describes the scene's consent hook to reflection, adding the consent text and the popup template
 * to the inherited fields.
 */
#include "settings/gdpr/GDPRInterface.h"

#include "platform/engine/TypeInfo.h"
#include "settings/gdpr/GDPRData.h"

namespace BNGDPR {

void GDPRInterface::Reflect(engine::TypeInfo<GDPRInterface>& t) {
    t.Name("GDPRConsentInterface");
    t.Inherit<BNCore::GDPRInterface>()
        .Field("m_gdprData", &GDPRInterface::m_gdprData)
        .Field("m_templateGDPR", &GDPRInterface::m_templateGDPR);
}

}  // namespace BNGDPR
