/*
 * Loads the default settings text once with the asset and turns it into a new document on each
 * request. OnLoaded must have run first, since GetGameSettings works from the text it keeps.
 */
#include "settings/remote/GameSettingsScriptable.h"

#include "backend/json/JSON.h"
#include "platform/engine/Error.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeInfo.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

void GameSettingsScriptable::Reflect(engine::TypeInfo<GameSettingsScriptable>& t) {
    t.Field("gameSettings", &GameSettingsScriptable::gameSettings);
}

void GameSettingsScriptable::OnLoaded() {
    if (gameSettings.empty()) return;  // no file: a fresh document
    const std::optional<std::string> text = engine::Resources::LoadText(gameSettings);
    if (!text) throw engine::Error("GameSettingsScriptable: no settings document at '" + gameSettings + "'");
    try {
        // The parsed result is discarded: this call only makes a malformed file fail at load and
        // not at the first GetGameSettings.
        ParseDocument(*text);
    } catch (const engine::Error& e) {
        throw engine::Error("GameSettingsScriptable: '" + gameSettings + "': " + e.what());
    }
    // Stored only after the parse succeeded, so GetGameSettings parses text that has already been
    // accepted once.
    m_documentText = *text;
}

std::shared_ptr<GameSettings> GameSettingsScriptable::GetGameSettings() const {
    if (m_documentText.empty()) return std::make_shared<GameSettings>();
    return ParseDocument(m_documentText);
}

std::shared_ptr<GameSettings> GameSettingsScriptable::ParseDocument(const std::string& json) {
    bool success = false;
    const BNServer::JsonValue value = BNServer::JSON::JsonDecode(json, success);
    const BNServer::JsonTable* table = value.TryGet<BNServer::JsonTable>();
    // Both tests are needed: a text such as [1] is valid JSON but gives no table.
    if (!success || table == nullptr) throw engine::Error("the settings document is not a JSON object");
    auto document = std::make_shared<GameSettings>();
    document->ParseResponse(*table, true);
    return document;
}

}  // namespace BNGameSettings
