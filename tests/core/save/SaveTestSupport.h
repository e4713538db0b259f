#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/json/Compression.h"
#include "core/json/JsonSerializer.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

// A world whose save manager is set up as the boot does it, with the game's project hook.
class SaveTest : public TestWorld {
protected:
    BNCore::ProjectSaveDataInterface* Hook() {
        if (!m_hook)
            m_hook = engine::GameObject::Create("Boot")->AddComponent<BNCore::ProjectSaveDataInterface>();
        return m_hook;
    }
    // The world's manager, initialised on first use.
    BNCore::SaveDataManager& Save() {
        auto& save = World().Service<BNCore::SaveDataManager>();
        if (!save.IsInitialised()) save.Initialise(Hook());
        return save;
    }
    // A new manager over the same preferences store, as at the next start.
    std::unique_ptr<BNCore::SaveDataManager> Restart() {
        auto save = std::make_unique<BNCore::SaveDataManager>();
        save->Initialise(Hook());
        return save;
    }

    static std::string Entry(const std::string& bucketKey) {
        return engine::PlayerPrefs::GetString(bucketKey, "");
    }

    // The table a stored envelope carries (nullopt when it is not a readable envelope).
    static std::optional<BNCore::JsonObject> EnvelopeTable(const std::string& entry) {
        const auto envelope = BNCore::JsonSerializer::JsonDecode(entry);
        if (!envelope || !envelope->IsObject()) return std::nullopt;
        const BNCore::JsonValue* data = envelope->AsObject().Find("data");
        if (!data || !data->IsString()) return std::nullopt;
        const auto text = BNCore::Compression::DecompressStringGZip(data->AsString());
        if (!text) return std::nullopt;
        auto table = BNCore::JsonSerializer::JsonDecode(*text);
        if (!table || !table->IsObject()) return std::nullopt;
        return table->AsObject();
    }

    // An envelope around any text, as a writer of another build might have stored it.
    static std::string MakeEnvelope(const std::string& tableText) {
        return "{\"version\":\"1.0.1.880\", \"compressed\":true, \"data\":\"" +
               *BNCore::Compression::CompressStringGZip(tableText) + "\"}";
    }

private:
    BNCore::ProjectSaveDataInterface* m_hook = nullptr;
};
