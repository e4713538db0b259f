/*
 * Collects event tables in a cache and sends them together as one body. Each logged event is
 * appended; when enough are waiting, or a session flush comes, Flush calls Send if the environment
 * is live and then empties the cache. Send turns the tables into JSON objects, adds those from
 * local storage, fills in the player id and hands the body to EventStreamDelivery, which takes
 * over from there.
 */
#include "settings/analytics/FirehoseProvider.h"

#include <string>
#include <variant>

#include "backend/config/ServerConfig.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/json/JsonSerializer.h"
#include "core/json/JsonValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "settings/analytics/BaseSchema.h"
#include "settings/analytics/CurrentGameSettings.h"
#include "settings/analytics/EventStreamDelivery.h"
#include "settings/remote/FirehoseSettings.h"
#include "settings/remote/GameSettings.h"

namespace BNAnalytics {

namespace {

constexpr const char* PLAYER_ID_KEY = "game_player_id";

// Null both without current settings and with settings that hold no such record; the callers treat
// the two cases alike.
const BNGameSettings::FirehoseSettings* Record() {
    BNGameSettings::GameSettings* settings = CurrentGameSettings();
    return settings ? settings->firehoseSettings.get() : nullptr;
}

bool IsWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

BNCore::JsonObject ToJson(const ParameterTable& table) {
    BNCore::JsonObject object;
    for (const auto& [key, value] : table) {
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding by name; the visitor wraps whichever type the value holds.
        std::visit([&object, &key = key](const auto& held) { object.Set(key, BNCore::JsonValue(held)); },
                   value);
    }
    return object;
}

std::string CurrentPlayerId() {
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    return server ? server->GetPlayerID().value_or("") : std::string();
}

}  // namespace

FirehoseProvider::FirehoseProvider() {
    engine::GameObject* holder = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(holder);
}

void FirehoseProvider::LogEventInternal(BaseSchema& event) {
    m_eventCache.push_back(event.GetDataHastable());
    // The table is already cached at this point, so while suspended it simply waits for the
    // session flush.
    if (m_suspendHasBegun) return;
    const BNGameSettings::FirehoseSettings* record = Record();
    // With countToSend 3 the first two tables wait and the third sends all three.
    if (!record || static_cast<int64_t>(m_eventCache.size()) >= record->countToSend) Flush();
}

void FirehoseProvider::Flush() {
    if (m_eventCache.empty()) return;
    BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server();
    // Local storage is read only in Send, so a flush outside the live environment leaves the
    // stored tables there.
    if (server && server->GetIsLiveEnvironment()) Send();
    m_eventCache.clear();
}

std::string FirehoseProvider::StreamAddress() {
    const BNGameSettings::FirehoseSettings* record = Record();
    if (record && !record->apiEndPoint.empty()) {
        if (IsWebAddress(record->apiEndPoint)) return record->apiEndPoint;
        engine::Log::Warning(
            "firehoseSettings.apiEndPoint is not an http(s) address; the built-in stream "
            "address is used");
    }
    return BNServer::ServerConfig::Current().EventStreamUrl();
}

std::string FirehoseProvider::BatchBody(const std::vector<BNCore::JsonObject>& batch) {
    std::string body;
    for (const BNCore::JsonObject& table : batch) {
        std::optional<std::string> text = BNCore::JsonSerializer::JsonEncode(table);
        if (!text) {
            engine::Log::Warning("an analytics event could not be written as JSON and is left out");
            continue;
        }
        body += *text;
    }
    return body;
}

void FirehoseProvider::Send() {
    std::vector<BNCore::JsonObject> batch;
    batch.reserve(m_eventCache.size());
    for (const ParameterTable& table : m_eventCache) batch.push_back(ToJson(table));
    for (BNCore::JsonObject& stored : m_localStorage.ReadAndClear()) batch.push_back(std::move(stored));
    const std::string playerId = CurrentPlayerId();
    if (!playerId.empty()) {
        for (BNCore::JsonObject& table : batch) {
            const BNCore::JsonValue* id = table.Find(PLAYER_ID_KEY);
            const std::string* text = id ? id->TryGet<std::string>() : nullptr;
            // An absent, null or empty id is filled in, so events logged before the player was
            // known get it now; an id that is already set stays.
            if (!id || id->IsNull() || (text && text->empty()))
                table.Set(PLAYER_ID_KEY, BNCore::JsonValue(playerId));
        }
    }
    std::string body = BatchBody(batch);
    // The body is empty when not one table could be encoded, and then nothing is posted.
    if (body.empty()) return;
    if (!EventStreamDelivery::Get().Post(StreamAddress(), std::move(body)))
        engine::Log::Warning("analytics batch not queued: there is no backend client");
}

}  // namespace BNAnalytics
