#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/facade/services/IGameSettingsManager.h"
#include "platform/engine/Event.h"

namespace engine {
class World;
}

namespace BNServer {
class ResponseObjectHandler;
}

namespace BNGameSettings {

class GameSettings;

// Owns the current remote settings document. It starts from the project's default document (or a
// fresh GameSettings), and fetches "games-settings" lazily: whenever the document is asked for, the
// last successful fetch is more than GAME_SETTINGS_REQUEST_DELAY old and no fetch is pending. Until a
// document has arrived in this run (and again after a new player), a fetch takes no cached answer;
// afterwards one younger than GAME_SETTINGS_REQUEST_CACHE_TIME counts as a fetch. Every document a
// fetch brings is announced on GameSettingsEvents::GameSettingsUpdated after the backend cache file
// is written; a stale cached one replaces the current document silently.
//
// A fetch is pending only while the backend queue holds it as new, repeating or in progress: one the
// queue dropped (no player yet, frozen requests) or ended without a callback is fetched again at the
// next ask. One per run, made with std::make_shared; main thread only.
class GameSettingsManager : public BNCore::IGameSettingsManager,
                            public std::enable_shared_from_this<GameSettingsManager> {
public:
    static constexpr int64_t GAME_SETTINGS_REQUEST_DELAY = 600000;
    static constexpr int64_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540000;

    // Supplies the default document.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<GameSettings> GetGameSettings() = 0;
    };

    GameSettingsManager();
    ~GameSettingsManager() override;

    // The scene's settings hook is used as the delegate when it is one.
    void Initialise(BNCore::GameSettingsInterface* gameSettingsInterface) override;
    void Initialise(IDelegate* delegate);
    // The current document (never none after Initialise); may start a fetch first.
    GameSettings* GetGameSettings() const override;
    std::shared_ptr<GameSettings> GetGameSettingsShared();
    void DoOnApplicationPause(bool pause) override;

    // --- the settings client's outcomes ---
    void GetGameSettingsSuccess(BNServer::ResponseObjectHandler* response);
    void GetGameSettingsCache(BNServer::ResponseObjectHandler* response);
    void GetGameSettingsFail();
    // The backend created this install's player: a fetch at once that takes no cached answer as
    // fresh (unless one is still in the queue, whose answer serves).
    void HandleNewPlayer();

    void InvalidateSettings();
    bool HasSettings() const { return m_hasSettings; }
    // Whether a fetch is travelling (see the class comment).
    bool IsRequestPending() const;
    int64_t GetLastGameSettingsRequestTime() const { return m_lastGameSettingsRequestTime; }
    int64_t GetTotalTimeInPause() const { return m_totalTimeInPause; }

private:
    void FetchIfDue();
    void RequestGameSettings();
    void Replace(std::shared_ptr<GameSettings> document);
    void SendGameSettingsReceived() const;

    std::shared_ptr<GameSettings> m_gameSettings;
    // The document replaced last: a pointer handed out just before a replacement stays readable.
    std::shared_ptr<GameSettings> m_previousGameSettings;
    int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    std::string m_requestKey;
    bool m_hasSettings = false;
    int64_t m_totalTimeInPause = 0;
    int64_t m_lastPauseTime = 0;
    engine::Subscription m_newPlayer;
};

}  // namespace BNGameSettings
