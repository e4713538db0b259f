#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/ServerObjectDocument.h"

namespace BNServer {

// The player's consent answers as the backend keeps them ("gdpr_consent_record").
class GDPRConsentRecord : public ServerRecord<GDPRConsentRecord, ServerObjectDocument> {
public:
    // One answer; its keys are the only uploadable ones of the backend records, since the consent
    // update sends exactly these.
    class Element : public ServerRecord<Element, ServerObjectBase> {
    public:
        static void AddMappings(MappingBuilder<Element>& m);
        std::string consentID;
        std::string status;
        int64_t deviceTime = 0;  // epoch milliseconds
    };

    static void AddMappings(MappingBuilder<GDPRConsentRecord>& m);

    std::optional<std::vector<std::shared_ptr<Element>>> consents;
};

}  // namespace BNServer
