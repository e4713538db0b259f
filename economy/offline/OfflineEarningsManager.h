#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "economy/upgrades/UpgradeData.h"
#include "settings/remote/UpgradeSettings.h"
#include "settings/remote/VideoRewardButtonSettings.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Offline earnings: while the app is away money accrues at the value of one upgrade (coins per
// minute). The upgrade manager's scene object carries this component beside it, so it hears the
// app's pause and resume; when the app comes back after more than the minimum time away, it opens
// the offline-earnings popup with the time away, capped at the maximum.
//
// The stamp it measures from is written on pause (and by a collect or ResetOfflineTime) only, so
// until the first pause of an install a check finds no time away.
class OfflineEarningsManager : public BNCore::MonoSingleton<OfflineEarningsManager> {
public:
    using UpgradeSettings = BNGameSettings::GameSettings::UpgradeSettings;
    using VideoRewardButtonSettings = BNGameSettings::GameSettings::VideoRewardButtonSettings;
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;

    static void Reflect(engine::TypeInfo<OfflineEarningsManager>& t);

    // Registers the rate upgrade with the remote record, taking the minimum and maximum time away
    // from it (milliseconds, in whole seconds) and keeping the buttons' settings for the popup.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                 const UpgradeSettings& upgradeSettings,
                                 std::shared_ptr<const VideoRewardButtonSettings> buttonSettings,
                                 int defaultLevel);
    // Registers the rate upgrade as it is, away between 60 s and 7200 s, without button settings.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                 int defaultLevel);
    // Marks the set-up done, checks the time away when offline earnings are registered, then raises
    // UpgradeManager::Configured.
    void Configure();
    void ResetOfflineTime();
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }
    // Opens the popup when the time away is long enough and none is open.
    void CheckOfflineEarnings();

    float GetMinTimeAway() const { return m_minTimeAway; }
    float GetMaxTimeAway() const { return m_maxTimeAway; }

protected:
    void Init() override {}
    void OnApplicationPause(bool paused) override;

private:
    std::string m_offlineEarningsKey;
    bool m_hasOfflineEarnings = false;
    bool m_initialised = false;
    float m_minTimeAway = static_cast<float>(MIN_TIME_AWAY);
    float m_maxTimeAway = static_cast<float>(MAX_TIME_AWAY);
    std::shared_ptr<const VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
};
