/*
 * Drives the install's player from boot onward. Initialise subscribes to the token, tracking and
 * extra-data events, then has PlayerServer create or fetch the player. Answers return through
 * PlayerCreated or HandlePlayer, which both store the player with SetPlayer; the first stored
 * player sets off the advertising id request unless a tracking answer already did. Identifiers and
 * tokens that arrive later are compared with the stored player, so the backend is told only of
 * changes.
 */
#include "backend/player/PlayerHandler.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/abtest/ClientABTestSystem.h"
#include "backend/json/JSON.h"
#include "backend/player/BackendHooks.h"
#include "backend/player/ConsentRecordHandover.h"
#include "backend/queue/Server.h"
#include "backend/records/GDPRConsentRecord.h"
#include "backend/response/ResponseObjectHandler.h"
#include "backend/response/ServerEvents.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/facade/Umbrella.h"
#include "core/utils/Encryption.h"
#include "platform/engine/Log.h"

namespace BNServer {
namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char above 127 may be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The all-zero identifier a device gives when it lets nobody track the player.
bool IsZeroAdvertisingId(const std::string& advertisingId) {
    // Empty text counts as zero too, since nothing is found in it: "" and "00-00" give true,
    // "00-0a" gives false.
    return advertisingId.find_first_not_of("0-") == std::string::npos;
}

// The handle is tried first, then the manager itself. A null pointer or another implementation
// passes through both casts and comes out null.
BNCore::DeviceSettingsManager* ManagerOf(BNCore::IDeviceSettingsManager* deviceSettings) {
    if (auto* handle = dynamic_cast<BNCore::DeviceSettingsHandle*>(deviceSettings)) return handle->Manager();
    return dynamic_cast<BNCore::DeviceSettingsManager*>(deviceSettings);
}

}  // namespace

PlayerHandler::PlayerHandler() = default;
PlayerHandler::~PlayerHandler() = default;

void PlayerHandler::Initialise(BNCore::IServer* server, BNCore::IDeviceSettingsManager* deviceSettings,
                               BNCore::IClientABTestSystem* clientABTestSystem) {
    auto* backend = dynamic_cast<Server*>(server);
    if (!backend) {
        // Without the backend client there is no player to make; the rest of the boot goes on.
        engine::Log::Error("PlayerHandler::Initialise: no backend client; no player is created");
        return;
    }
    // Held weakly, so this handler does not keep the client alive; each later use has to lock it
    // first.
    m_server = backend->weak_from_this();
    m_deviceSettingsManager = ManagerOf(deviceSettings);
    // Must exist before the subscriptions and the first request below, because the methods they
    // lead to call it without a null check.
    m_playerServer = std::make_shared<PlayerServer>(this);
    // The subscriptions end with this handler, so `this` is safe in them.
    m_notificationToken = BNCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(
        [this](std::string token) { GotNotificationToken(token); });
    m_idfaReceived =
        BNCore::DeviceSettings::IDFAReceived.Subscribe([this](bool allowed) { HandleIDFAReceived(allowed); });
    m_extraData =
        ServerEvents::ExtraData.Subscribe([this](const JsonTable& extra) { UpdatePlayerSegments(extra); });
    // Runs last, so the subscriptions are in place before any answer can arrive. An A/B system of
    // another type becomes null here, and a creation then carries no groups.
    CreateOrGetPlayer(dynamic_cast<ClientABTestSystem*>(clientABTestSystem));
}

void PlayerHandler::CreateOrGetPlayer(ClientABTestSystem* clientABTestSystem) {
    std::shared_ptr<Server> server = m_server.lock();
    if (!server) return;
    // Groups are assigned on the creation path only; a fetch leaves the A/B system alone.
    if (server->GetAuthPlayerId().empty()) {
        CreatePlayer(clientABTestSystem);
    } else {
        m_playerServer->GetPlayer(*server, server->GetAuthPlayerId());
    }
}

void PlayerHandler::CreatePlayer(ClientABTestSystem* clientABTestSystem) {
    std::shared_ptr<Server> server = m_server.lock();
    if (!server) return;
    const std::optional<JsonTable> groups =
        clientABTestSystem ? clientABTestSystem->AssignGroups() : std::nullopt;
    m_playerServer->CreatePlayer(*server, groups);
}

void PlayerHandler::PlayerCreated(std::shared_ptr<Player> player) {
    if (!player) return;
    // The hook runs before SetPlayer, so "player_created" precedes any advertising id event that
    // SetPlayer sets off. The segments are those received so far, or an empty list.
    if (const auto& send = BackendHooks::Current().sendPlayerCreated)
        send(player->country, m_segmentIDs.value_or(std::vector<std::string>()));
    SetPlayer(player);
    ServerEvents::NewPlayer.Send(*player);
}

// Serves fetch and update answers alike. A null player leaves the stored one in place, yet a
// consent record in the same answer is still handed on. GotPlayer comes last, when listeners can
// already read the new player and consent.
void PlayerHandler::HandlePlayer(std::shared_ptr<Player> player, ResponseObjectHandler* handler) {
    SetPlayer(player);
    // Only an answer that carries the record replaces the one the consent module holds: an update
    // answer without it must not wipe what the fetch delivered.
    if (handler) {
        if (std::shared_ptr<GDPRConsentRecord> record = handler->GetHelperObject<GDPRConsentRecord>()) {
            if (BNCore::GDPRAccess* gdpr = BNCore::Umbrella::Instance().GDPR()) {
                BNCore::GDPRConsentRecord carrier(std::move(record));
                gdpr->SetConsentRecord(&carrier);
            }
        }
    }
    if (player) ServerEvents::GotPlayer.Send(*player);
}

void PlayerHandler::SetPlayer(std::shared_ptr<Player> player) {
    if (!player) return;
    m_player = std::move(player);
    // Later answers replace the player without asking for the identifier again. HandleIDFAReceived
    // sets the same flag, so a tracking answer that came first counts as well.
    if (m_requestedAdvertisingIDThisBoot) return;
    m_requestedAdvertisingIDThisBoot = true;
    RunAdvertisingIdPlugin();
}

// Does not test the flag: a tracking answer runs the request even when SetPlayer has already made
// one.
void PlayerHandler::HandleIDFAReceived(bool /*trackingAllowed*/) {
    m_requestedAdvertisingIDThisBoot = true;
    RunAdvertisingIdPlugin();
}

void PlayerHandler::RunAdvertisingIdPlugin() {
    BNCore::DeviceSettingsManager* manager = m_deviceSettingsManager.Get();
    if (!manager) return;
    // The answer may come frames later, after this handler is gone.
    std::weak_ptr<PlayerHandler> self = weak_from_this();
    manager->Settings().RunAdvertisingIdPlugin(
        [self](const std::string& advertisingId, bool trackingEnabled) {
            if (std::shared_ptr<PlayerHandler> live = self.lock())
                live->GotAdvertisingIdentifier(advertisingId, trackingEnabled);
        });
}

// Prefers the stored record's id and falls back to the client's saved identity; with neither, the
// result is empty text.
std::string PlayerHandler::PlayerID() const {
    if (m_player && !m_player->objectID.empty()) return m_player->objectID;
    std::shared_ptr<Server> server = m_server.lock();
    return server ? server->GetAuthPlayerId() : std::string();
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool /*trackingEnabled*/) {
    // Upper-cased first, so the same identifier in either letter case gives one hash: "ab-1" and
    // "AB-1" match.
    const std::string hash = BNCore::Encryption::CalculateMD5Hash(Upper(advertisingId));
    if (m_player) {
        // The backend holds this hash already: nothing to tell anyone.
        if (m_player->advertisingID == hash) return;
        // A zero identifier is not sent to the backend, but its hash still goes to the hook below.
        // Without a stored player only the hook runs.
        if (!IsZeroAdvertisingId(advertisingId)) m_playerServer->UpdatePlayerAdvertisingID(PlayerID(), hash);
    }
    if (const auto& send = BackendHooks::Current().sendHashedAdvertisingId) send(hash);
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    // The stored token changes only when an answer brings a new record, so the comparison is with
    // what the backend last reported.
    if (!m_player || m_player->pushNotificationToken == token) return;
    m_playerServer->UpdatePlayerNotificationToken(PlayerID(), token);
}

// A missing key leaves the segments as they are, null resets them to none, and a list replaces
// them whole.
void PlayerHandler::UpdatePlayerSegments(const JsonTable& extraData) {
    const JsonValue* segments = extraData.Find("segment_ids");
    if (!segments) return;
    if (segments->IsNull()) {
        m_segmentIDs.reset();
        return;
    }
    // Collected aside and moved in at the end, so a value that is not a list leaves the old
    // segments intact.
    std::vector<std::string> texts;
    if (const JsonList* list = segments->TryGet<JsonList>()) {
        for (const JsonValue& value : *list) {
            if (const std::string* text = value.TryGet<std::string>()) {
                texts.push_back(*text);
            } else if (!value.IsNull()) {
                // Entries of other kinds are kept as their JSON text and nulls are dropped: ["a",
                // 7, null] gives "a" and "7".
                texts.push_back(JSON::JsonEncode(value).value_or(std::string()));
            }
        }
    } else {
        engine::Log::Warning("backend extra data: \"segment_ids\" is not a list; segments unchanged");
        return;
    }
    m_segmentIDs = std::move(texts);
}

}  // namespace BNServer
