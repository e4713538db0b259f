/*
 * Builds the world shared by the player tests and the helpers that write answers and read
 * requests. The constructor sets up the save data, device settings, consent probe and hooks; Start
 * then adds the server and the handler, so a test can change the world in between. Hooks, events
 * and probe append to the same journal. On the request side, RequestArgs relies on AuthBlock,
 * which hides whether a call carried its data in the query or in the body.
 */
#include "tests/backend/player/PlayerTestWorld.h"

#include "backend/json/JSON.h"
#include "backend/player/BackendHooks.h"
#include "backend/player/ConsentRecordHandover.h"
#include "backend/response/ServerEvents.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/device/DeviceTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

using BNServer::JsonTable;
using BNServer::JsonValue;

namespace {

// Decodes one part of a query string: "a+b%2Fc" becomes "a b/c". A '%' with fewer than two
// characters after it is copied as it stands, while two characters that do not start a hex number
// make std::stoi throw.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// {"s1", "7"} becomes "s1,7" and an empty list becomes "".
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

}  // namespace

// Notes "consent:none" for a null record as well as for one that holds no document.
void PlayerTestWorld::ConsentProbe::SetConsentRecord(BNCore::GDPRConsentRecord* record) {
    journal->push_back("consent:" +
                       (record && record->Record() ? record->Record()->objectID : std::string("none")));
}

PlayerTestWorld::PlayerTestWorld() {
    BNCore::RegisterBrenloTypes();
    BNCore::RegisterDeviceTypes();
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    // The fixture keeps a plain pointer to a component of this object, so the object must outlive
    // scene loads.
    engine::Object::DontDestroyOnLoad(boot);
    m_saveHook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
    auto& save = World().Service<BNCore::SaveDataManager>();
    save.Initialise(m_saveHook);
    m_device = BNCore::DeviceSettingsManager::Create();
    // The base settings answer the advertising id only when a test says so.
    m_device->SetSettings(std::make_unique<BNCore::DeviceSettings>());
    m_deviceHandle = std::make_shared<BNCore::DeviceSettingsHandle>(m_device);
    BNCore::CoreServices services;
    // The save manager belongs to the world, so it is lent to the facade and not owned by it.
    services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
    services.deviceSettingsManager = m_deviceHandle;
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    m_consent = std::make_shared<ConsentProbe>();
    // Set before the probe is handed out, since SetConsentRecord uses the pointer without a check.
    m_consent->journal = &m_journal;
    BNCore::Umbrella::Instance().InitialiseGDPRUmbrella(m_consent);

    auto& hooks = World().Service<BNServer::BackendHooks>();
    hooks.sendPlayerCreated = [this](const std::string& country, const std::vector<std::string>& segments) {
        m_journal.push_back("player_created:" + country + ":" + Join(segments));
    };
    hooks.sendHashedAdvertisingId = [this](const std::string& hash) {
        m_journal.push_back("hashed_ad_id:" + hash);
    };
    m_newPlayer = BNServer::ServerEvents::NewPlayer.Subscribe(
        [this](const BNServer::Player& player) { m_journal.push_back("NewPlayer:" + player.objectID); });
    m_gotPlayer = BNServer::ServerEvents::GotPlayer.Subscribe(
        [this](const BNServer::Player& player) { m_journal.push_back("GotPlayer:" + player.objectID); });
    // Made here and not in Start, so that a test can give it tests and a fixed draw beforehand.
    m_abTests = std::make_shared<BNServer::ClientABTestSystem>();
}

void PlayerTestWorld::Start(bool withPlayer) {
    // Must come first: the handler is initialised with the server that this call provides.
    StartServer(withPlayer);
    m_handler = std::make_shared<BNServer::PlayerHandler>();
    m_handler->Initialise(m_server.get(), m_deviceHandle.get(), m_abTests.get());
    BNCore::Umbrella::Instance().InitialiseServerUmbrella(m_server, m_abTests, m_handler);
}

// `more` lands inside the player document and `resourcesMore` after "order", so either one, when
// not empty, has to begin with a comma: ", \"country\":\"GB\"".
std::string PlayerTestWorld::PlayerAnswer(int code, const std::string& id, const std::string& more,
                                          const std::string& resourcesMore) {
    return Envelope(code, "{\"hits\":{\"" + id + "\":{\"object_id\":\"" + id +
                              "\", \"object_type\":\"player\", \"updated_on\":5" + more +
                              "}}, \"order\":[\"" + id + "\"]" + resourcesMore + "}");
}

JsonTable PlayerTestWorld::AuthBlock(const engine::ScriptedRequest& request) {
    if (request.method != "GET") return BNServer::JSON::JsonDecode(request.body).AsObject();
    // For a GET the block is rebuilt from the query, and each value is text, even one that holds
    // JSON. A URL without '?' gives an empty table.
    JsonTable block;
    const size_t query = request.url.find('?');
    std::string rest = query == std::string::npos ? "" : request.url.substr(query + 1);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string pair = rest.substr(0, amp);
        const size_t eq = pair.find('=');
        block.Set(Unescape(pair.substr(0, eq)), JsonValue(Unescape(pair.substr(eq + 1))));
        rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    }
    return block;
}

JsonTable PlayerTestWorld::RequestArgs(const engine::ScriptedRequest& request) {
    const JsonTable block = AuthBlock(request);
    // "request_data" is JSON held as a string within the block, so it needs a second decoding.
    // Both lookups are used unchecked; call this only for requests that carry "request_data" with
    // "args".
    const JsonValue data = BNServer::JSON::JsonDecode(block.Find("request_data")->AsString());
    return data.AsObject().Find("args")->AsObject();
}

// Keeps the table's own order, which tests compare as well.
std::vector<std::string> PlayerTestWorld::Keys(const JsonTable& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
}

std::vector<std::string> PlayerTestWorld::SentCalls() const {
    std::vector<std::string> calls;
    for (const engine::ScriptedRequest& request : Sent()) {
        // Cuts off the length of LIVE without comparing it, so each URL must begin with that
        // address. With the query removed, a fetch reads "GET users/player-1".
        std::string path = request.url.substr(std::string(LIVE).size());
        path = path.substr(0, path.find('?'));
        calls.push_back(request.method + " " + path);
    }
    return calls;
}
