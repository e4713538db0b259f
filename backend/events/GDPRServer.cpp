/*
 * Sends consent answers through GDPR::Update with empty callbacks, so a caller gets no sign of
 * success or failure.
 */
#include "backend/events/GDPRServer.h"

#include "backend/events/GDPRRequest.h"

namespace BNServer {

GDPRServer::GDPRServer() : BaseServer("BNServer.GDPRServer") {}

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t deviceTime) {
    GDPR::Update(
        version, agreed, deviceTime, [](const BNCore::ServerError&) {},
        [](BNCore::ResponseObjectHandler*) {});
}

void GDPRServer::UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t deviceTime) {
    // Nothing in the call marks which kind of answer it is; the two differ only by the values
    // passed in.
    UpdateGDPRAgreed(version, agreed, deviceTime);
}

}  // namespace BNServer
