#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/abtest/ClientABTestSystem.h"
#include "backend/json/JsonValue.h"
#include "backend/player/PlayerHandler.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/services/IGDPRManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "platform/engine/Event.h"
#include "tests/backend/queue/ServerTestWorld.h"

// A world with the facade's save values and device settings, a backend client over the scripted
// transport, the settings module's hooks and a consent probe, all recording into one journal.
class PlayerTestWorld : public ServerTestWorld {
protected:
    PlayerTestWorld();

    // Consent as the settings module would take it: notes the record's id.
    struct ConsentProbe : BNCore::IGDPRManager {
        void Initialise(BNCore::GDPRInterface*, BNCore::IDeviceSettingsManager*) override {}
        bool HasGivenConsent() const override { return false; }
        bool HasAnsweredGDPR() const override { return false; }
        bool DoesGDPRApply() const override { return false; }
        void SetConsentRecord(BNCore::GDPRConsentRecord* record) override;
        void DoOnApplicationPause(bool) override {}
        std::vector<std::string>* journal = nullptr;
    };

    // The client (identity stored first when asked) and its player handler, as the boot makes them.
    void Start(bool withPlayer);
    // An answer of the "users" endpoint holding one player document (its further members in `more`),
    // with more resources members in `resourcesMore`.
    static std::string PlayerAnswer(int code, const std::string& id, const std::string& more = "",
                                    const std::string& resourcesMore = "");
    // The auth block of a sent call (the query string of a GET, else the body) and its request_data.
    static BNServer::JsonTable AuthBlock(const engine::ScriptedRequest& request);
    static BNServer::JsonTable RequestArgs(const engine::ScriptedRequest& request);
    static std::vector<std::string> Keys(const BNServer::JsonTable& table);
    // Sent calls as "METHOD path" below the LIVE address.
    std::vector<std::string> SentCalls() const;

    BNCore::DeviceSettings& Device() { return m_device->Settings(); }

    std::vector<std::string> m_journal;
    BNCore::DeviceSettingsManager* m_device = nullptr;
    std::shared_ptr<BNCore::DeviceSettingsHandle> m_deviceHandle;
    std::shared_ptr<BNServer::ClientABTestSystem> m_abTests;
    std::shared_ptr<BNServer::PlayerHandler> m_handler;
    std::shared_ptr<ConsentProbe> m_consent;
    BNCore::ProjectSaveDataInterface* m_saveHook = nullptr;
    engine::Subscription m_newPlayer;
    engine::Subscription m_gotPlayer;
};
