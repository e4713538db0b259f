#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGDPR {

// The consent text: its version (the id the answers are stored and sent under) and its body
// paragraphs with their links. The texts themselves are localisation keys shown by the popup
// template. Authored as {"type": "GDPRData", "fields": {"version": "1", "bodyLinks": [...]}}.
class GDPRData : public engine::Asset {
public:
    struct BodyLink {
        static void Reflect(engine::TypeInfo<BodyLink>& t);

        std::string bodyKey;
        std::string bodyNoTrackingKey = "GDPR.BodyNoTracking";
        std::string linkKey;
        std::string link;
    };

    static void Reflect(engine::TypeInfo<GDPRData>& t);

    std::string revokeConsentIosKey;
    std::string revokeConsentIosNoTrackingKey = "GDPR.IosRevokeConsentNoTracking";
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string titleNoTrackingKey = "GDPR.TitleNoTracking";
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    std::string version;
    std::string acceptButton;
    std::string privacyPolicyVersion;
};

}  // namespace BNGDPR
