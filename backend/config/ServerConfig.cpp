/*
 * Answers which backend addresses to use. An override, set directly or from launch options, comes
 * first; otherwise the shipped asset is loaded at the first request, with built-in addresses
 * behind it. Overrides and file values live in separate members, so loading the file never undoes
 * an override.
 */
#include "backend/config/ServerConfig.h"

#include "backend/config/ServerAddress.h"
#include "backend/config/ServerAddressesData.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/host/CommandLine.h"

namespace BNServer {
namespace {

// Used only when the shipped configuration file is missing or refused (an error is logged then).
constexpr const char* FALLBACK_LIVE = "https://live.api.rotharvester.example:743/";
constexpr const char* FALLBACK_UAT = "https://uat.api.rotharvester.example:743/";
constexpr const char* FALLBACK_EVENTS = "https://events.rotharvester.example/stream";

std::string CheckedBase(const std::string& address, const char* what) {
    if (!ServerAddress::IsBaseAddress(address)) {
        throw engine::Error(std::string(what) + ": '" + address +
                            "' is not a base address (http:// or https://, a host, no query)");
    }
    return ServerAddress::WithFinalSlash(address);
}

}  // namespace

ServerConfig& ServerConfig::Current() {
    return engine::World::Require().Service<ServerConfig>();
}

// An empty option leaves its setting alone. A refused address throws, and options applied before
// it stay in force.
void ServerConfig::ApplyLaunchOptions(const engine::LaunchOptions& options) {
    if (!options.backendLive.empty()) SetLiveBaseAddress(options.backendLive);
    if (!options.backendUat.empty()) SetUatBaseAddress(options.backendUat);
    if (!options.eventsUrl.empty()) SetEventStreamUrl(options.eventsUrl);
    if (!options.backendCa.empty()) SetCaFile(options.backendCa);
}

void ServerConfig::SetLiveBaseAddress(const std::string& address) {
    m_liveOverride = CheckedBase(address, "the live backend address");
}

void ServerConfig::SetUatBaseAddress(const std::string& address) {
    m_uatOverride = CheckedBase(address, "the acceptance-test backend address");
}

void ServerConfig::SetEventStreamUrl(const std::string& url) {
    // The check comes before the assignment, so a refused address leaves the previous override in
    // place.
    if (!ServerAddress::IsUrl(url))
        throw engine::Error("the event stream address: '" + url + "' is not an http:// or https:// address");
    m_eventsOverride = url;
}

const std::string& ServerConfig::LiveBaseAddress() {
    // CheckedBase refuses empty text, so an empty override can only mean that none was set. While
    // one is set, this call does not load the file.
    if (!m_liveOverride.empty()) return m_liveOverride;
    LoadFileOnce();
    return m_live;
}

const std::string& ServerConfig::UatBaseAddress() {
    if (!m_uatOverride.empty()) return m_uatOverride;
    LoadFileOnce();
    return m_uat;
}

const std::string& ServerConfig::EventStreamUrl() {
    if (!m_eventsOverride.empty()) return m_eventsOverride;
    LoadFileOnce();
    return m_events;
}

void ServerConfig::LoadFileOnce() {
    if (m_loaded) return;
    // Set before the attempt, so a failed load is neither repeated nor logged again on later
    // calls.
    m_loaded = true;
    // The fallbacks go in first, so that the early return below leaves usable addresses.
    m_live = FALLBACK_LIVE;
    m_uat = FALLBACK_UAT;
    m_events = FALLBACK_EVENTS;
    std::shared_ptr<ServerAddressesData> data;
    try {
        // A refused asset throws and a missing one may give null; both end with data empty and the
        // fallbacks kept.
        data = engine::Resources::Load<ServerAddressesData>(ADDRESSES_PATH);
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string("backend addresses: ") + e.what());
    }
    if (!data) {
        engine::Log::Error(std::string("backend addresses: no ") + ADDRESSES_PATH +
                           " data asset; using the built-in addresses");
        return;
    }
    // OnLoaded has already checked these and added the final slash to both base addresses.
    m_live = data->m_liveBaseAddress;
    m_uat = data->m_uatBaseAddress;
    m_events = data->m_eventStreamUrl;
}

}  // namespace BNServer
