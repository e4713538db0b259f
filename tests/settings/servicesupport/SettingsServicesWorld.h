#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/queue/Server.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/facade/services/ICoreUI.h"
#include "core/facade/services/IDeviceSettingsManager.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "core/save/SaveDataManager.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WallClock.h"
#include "platform/net/ScriptedTransport.h"
#include "platform/ui/Canvas.h"
#include "settings/gdpr/AdvertisingIdSource.h"
#include "settings/remote/GameSettings.h"
#include "tests/support/TestWorld.h"

// The remote settings as a test sets them: the document it holds (none for none).
struct FakeSettingsManager : BNCore::IGameSettingsManager {
    std::shared_ptr<BNGameSettings::GameSettings> document;
    void Initialise(BNCore::GameSettingsInterface*) override {}
    BNGameSettings::GameSettings* GetGameSettings() const override { return document.get(); }
    void DoOnApplicationPause(bool) override {}
};

// The root canvas as a test sets it (none for none).
struct FakeCoreUI : BNCore::ICoreUI {
    engine::Ref<engine::Canvas> canvas;
    void Initialise(BNCore::CoreUIInterface*) override {}
    void ShowInfoPopUp(std::function<void()>, std::optional<std::string>) override {}
    engine::Canvas* GetCanvas() const override { return canvas.Get(); }
    void SetCanvas(engine::Canvas* root) override { canvas = root; }
    void SetCanvasDontDestroy() override {}
};

// The device as a test sets it: its region and its advertising identifier, given at once or when
// the test answers.
struct FakeDevice : BNCore::IDeviceSettingsManager, BNGDPR::IAdvertisingIdSource {
    std::string region = "US";
    std::optional<std::pair<std::string, bool>> identifier;
    std::vector<Callback> waiting;

    std::string GetLanguageCode() const override { return "en_GB"; }
    std::string GetRegion() const override { return region; }
    bool HasStoragePermission() const override { return true; }
    bool IsIDFAHardPopUpAvailable() const override { return false; }
    bool IsIDFASoftPopUpAvailable() const override { return false; }
    void RunAdvertisingIdPlugin(Callback callback) override {
        if (identifier) {
            callback(identifier->first, identifier->second);
        } else {
            waiting.push_back(std::move(callback));
        }
    }
    void Answer(const std::string& id) {
        identifier = std::make_pair(id, true);
        std::vector<Callback> pending = std::move(waiting);
        waiting.clear();
        for (Callback& callback : pending) callback(id, true);
    }
};

// A world with the services the settings modules run on, as after the boot: the save buckets and
// use statistics, a device, a backend client (LIVE, with a player) over the scripted transport and
// a settings document the test fills. Boot() hands them to the facade (once per test).
class SettingsServicesWorld : public TestWorld {
protected:
    static constexpr int64_t NOW_MS = 1'800'000'000'000;
    static constexpr const char* LIVE = "https://live.test:743/";
    static constexpr const char* UAT = "https://uat.test:743/";
    static constexpr const char* EVENTS = "https://events.test/stream";

    SettingsServicesWorld();

    // Builds the services; `withPlayer` stores a backend identity first.
    void Boot(bool withPlayer = true);
    // A document with the stream on ("countToSend" as given).
    void EnableStream(int32_t countToSend, bool debugMode = false);

    void StepSeconds(double seconds, double frame = 0.05);
    // The stream posts the transport saw.
    std::vector<engine::ScriptedRequest> StreamPosts() const;
    static engine::ScriptedReply Reply(long status);

    std::shared_ptr<engine::TestClock> m_clock;
    std::shared_ptr<engine::ScriptedTransport> m_script;
    std::shared_ptr<FakeSettingsManager> m_settings;
    std::shared_ptr<FakeDevice> m_device;
    std::shared_ptr<FakeCoreUI> m_coreUI;
    std::shared_ptr<BNServer::Server> m_server;
    std::shared_ptr<BNCore::UseStatsManager> m_useStats;
    BNCore::SaveDataManager* m_save = nullptr;
};
