/*
 * Maps the consent document and the answers nested in it.
 */
#include "backend/records/GDPRConsentRecord.h"

namespace BNServer {

void GDPRConsentRecord::Element::AddMappings(MappingBuilder<Element>& m) {
    // The third argument marks a key as uploadable; dropping it would leave that key out of the
    // consent update.
    m.AddMapping("consent_id", &Element::consentID, true)
        .AddMapping("status", &Element::status, true)
        .AddMapping("device_time", &Element::deviceTime, true);
}

void GDPRConsentRecord::AddMappings(MappingBuilder<GDPRConsentRecord>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("consents", &GDPRConsentRecord::consents);
}

}  // namespace BNServer
