/*
 * Binds the members of the consent text to the field names of its authored asset, for a single
 * body link and for the whole text.
 */
#include "settings/gdpr/GDPRData.h"

#include "platform/engine/TypeInfo.h"

namespace BNGDPR {

void GDPRData::BodyLink::Reflect(engine::TypeInfo<BodyLink>& t) {
    t.Field("bodyKey", &BodyLink::bodyKey)
        .Field("bodyNoTrackingKey", &BodyLink::bodyNoTrackingKey)
        .Field("linkKey", &BodyLink::linkKey)
        .Field("link", &BodyLink::link);
}

void GDPRData::Reflect(engine::TypeInfo<GDPRData>& t) {
    // These strings are what authored assets spell out, such as "version" and "bodyLinks", so
    // renaming one here means renaming it in the assets too.
    t.Field("revokeConsentIosKey", &GDPRData::revokeConsentIosKey)
        .Field("revokeConsentIosNoTrackingKey", &GDPRData::revokeConsentIosNoTrackingKey)
        .Field("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey)
        .Field("titleKey", &GDPRData::titleKey)
        .Field("titleNoTrackingKey", &GDPRData::titleNoTrackingKey)
        .Field("footerKey", &GDPRData::footerKey)
        .Field("bodyLinks", &GDPRData::bodyLinks)
        .Field("version", &GDPRData::version)
        .Field("acceptButton", &GDPRData::acceptButton)
        .Field("privacyPolicyVersion", &GDPRData::privacyPolicyVersion);
}

}  // namespace BNGDPR
