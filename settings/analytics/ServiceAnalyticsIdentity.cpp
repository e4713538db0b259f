/*
 * Answers the identity questions of analytics events by asking the running services on each call,
 * keeping no copy. When a source is missing, the player, install and vendor ids become empty text,
 * the edition and engine session ids fall back to the base class, and the boot count has no value.
 */
#include "settings/analytics/ServiceAnalyticsIdentity.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/usestats/UseStatsManager.h"
#include "core/utils/VendorID.h"
#include "settings/analytics/AnalyticsSession.h"

namespace BNAnalytics {

namespace {

BNCore::ServerAccess* Server() {
    return BNCore::Umbrella::Instance().Server();
}

}  // namespace

std::string ServiceAnalyticsIdentity::PlayerId() const {
    BNCore::ServerAccess* server = Server();
    // Empty text covers two cases: no server access, and a server that has no player id to give.
    return server ? server->GetPlayerID().value_or("") : std::string();
}

std::string ServiceAnalyticsIdentity::InstallId() const {
    BNCore::ServerAccess* server = Server();
    return server ? server->GetInstallID().value_or("") : std::string();
}

std::string ServiceAnalyticsIdentity::EditionId() const {
    BNCore::ServerAccess* server = Server();
    std::optional<std::string> edition = server ? server->GetPlatformID() : std::nullopt;
    // An empty id is treated like a missing one, so both take the base class's answer.
    return edition && !edition->empty() ? *edition : AnalyticsIdentity::EditionId();
}

std::string ServiceAnalyticsIdentity::VendorId() const {
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    // Without a save store every call would make a new id; an empty one is more honest.
    return core && core->GetSaveDataManager() ? BNCore::VendorID::Get() : std::string();
}

std::string ServiceAnalyticsIdentity::GameSessionId() const {
    return AnalyticsSession::Get().SessionId();
}

std::string ServiceAnalyticsIdentity::EngineSessionId() const {
    const std::string& kept = AnalyticsSession::Get().EngineSessionId();
    // The id kept by the analytics session wins; the base class is asked only while that one is
    // empty.
    return kept.empty() ? AnalyticsIdentity::EngineSessionId() : kept;
}

std::optional<int32_t> ServiceAnalyticsIdentity::BootCount() const {
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    // No value instead of 0, so an unknown count can be told from a real one.
    if (!stats) return std::nullopt;
    return stats->GetNumberOfBoots();
}

}  // namespace BNAnalytics
