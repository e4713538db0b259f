#pragma once
#include <cstdint>
#include <string>

#include "backend/events/BaseServer.h"

namespace BNServer {

// The consent endpoint's client: sends the player's answers; their outcome changes nothing.
class GDPRServer : public BaseServer {
public:
    GDPRServer();

    void UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t deviceTime);
    // The same call for the privacy-policy answer.
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t deviceTime);
};

}  // namespace BNServer
