#pragma once
#include <cstdint>
#include <string>

namespace BNGDPR {

// The backend's consent endpoint: PUT "gdpr" with action "consent". Updates go out even while the
// backend has frozen requests and are kept with the cache file until sent, but only once the
// backend has created the player; their answers are not read.
class GDPRServer {
public:
    static constexpr const char* ENDPOINT = "gdpr";
    static constexpr const char* ACTION = "consent";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";

    // One answer: the consent id, whether it was agreed and when (epoch ms on the device). False
    // when there is no backend client to queue it.
    bool SendUpdatedGDPRAgreed(const std::string& consentId, bool agreed, int64_t deviceTime) const;
    bool UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t deviceTime) const {
        return SendUpdatedGDPRAgreed(version, agreed, deviceTime);
    }
};

}  // namespace BNGDPR
