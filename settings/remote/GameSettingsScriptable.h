#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/TypeOf.h"

namespace BNGameSettings {

class GameSettings;

// Base of the project's settings data assets.
class GameSettingsScriptableBase : public engine::Asset {};

// The default remote settings document, authored as a JSON document file under assets/Resources/:
// {"type": "GameSettingsScriptable", "fields": {"gameSettings": "Settings/DefaultGameSettings"}}.
// The file is read with the backend client's own codec and mapped into a new GameSettings when the
// asset loads; a missing or malformed file fails the load (the error names the file).
class GameSettingsScriptable : public GameSettingsScriptableBase {
public:
    static void Reflect(engine::TypeInfo<GameSettingsScriptable>& t);
    void OnLoaded() override;

    // The document read from the file; a fresh copy per call, so no reader changes the default.
    std::shared_ptr<GameSettings> GetGameSettings() const;
    // Reads a document from its JSON text; throws engine::Error for text that is not a JSON object.
    static std::shared_ptr<GameSettings> ParseDocument(const std::string& json);

private:
    std::string gameSettings;  // resource path of the document file, without extension
    std::string m_documentText;
};

}  // namespace BNGameSettings
