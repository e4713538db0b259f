#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNAnalytics {
class BaseSchema;
}

namespace BNGameCore {

// What the splash and the settings wait need from the remote-settings and analytics modules, which
// sit above the core: those modules set the readers at start-up. Without them the subsequent-boot
// time-out is the built-in one and no "game_loaded" event is built. Also holds when the settings
// wait started (epoch ms, -1 until it starts), which the settings manager reads.
class SplashSettingsHooks : public engine::WorldService {
public:
    // The current document's "loadGameSettings" "timeoutOnSubsequentBoots" (ms), or none.
    using TimeoutReader = std::function<std::optional<int64_t>()>;
    using GameLoadedMaker =
        std::function<std::shared_ptr<BNAnalytics::BaseSchema>(int32_t bootCount, bool settingsReceived)>;

    explicit SplashSettingsHooks(engine::World&) {}
    static SplashSettingsHooks& Current();

    void SetTimeoutReader(TimeoutReader reader) { m_timeoutReader = std::move(reader); }
    std::optional<int64_t> ReadSubsequentBootTimeout() const {
        return m_timeoutReader ? m_timeoutReader() : std::nullopt;
    }
    void SetGameLoadedMaker(GameLoadedMaker maker) { m_gameLoadedMaker = std::move(maker); }
    // Builds "game_loaded" and hands it to the analytics manager (dropped without one); nothing
    // without a maker.
    void SendGameLoaded(int32_t bootCount, bool settingsReceived) const;

    int64_t LoadingStartTime() const { return m_loadingStartTime; }
    void SetLoadingStartTime(int64_t time) { m_loadingStartTime = time; }

private:
    TimeoutReader m_timeoutReader;
    GameLoadedMaker m_gameLoadedMaker;
    int64_t m_loadingStartTime = -1;
};

}  // namespace BNGameCore
