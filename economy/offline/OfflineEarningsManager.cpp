/*
 * Measures the time away against a saved stamp and hands it, with the rate of one upgrade, to the
 * offline-earnings popup. One of the two registrations sets the limits and the upgrade's key, then
 * Configure opens the gate for pause and resume handling. A pause writes the stamp; a resume, like
 * Configure itself, compares it with the clock.
 */
#include "economy/offline/OfflineEarningsManager.h"

#include <cmath>

#include "economy/offline/OfflineEarningsPopUp.h"
#include "economy/offline/OfflineEarningsStamp.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/UpgradeRemoteSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void OfflineEarningsManager::Reflect(engine::TypeInfo<OfflineEarningsManager>&) {}

void OfflineEarningsManager::RegisterOfflineEarnings(
    const std::string& name, std::shared_ptr<UpgradeData> data, const UpgradeSettings& upgradeSettings,
    std::shared_ptr<const VideoRewardButtonSettings> buttonSettings, int defaultLevel) {
    m_offlineEarningsButtonSettings = std::move(buttonSettings);
    // The division comes before the cast and drops the part below a second: 90500 ms becomes 90 s.
    m_minTimeAway = static_cast<float>(upgradeSettings.minTimeAway / 1000);
    m_maxTimeAway = static_cast<float>(upgradeSettings.maxTimeAway / 1000);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    if (UpgradeManager* manager = UpgradeManager::Instance()) {
        manager->Register(name, std::move(data),
                          BNGameSettings::ToUpgradeMirror<UpgradeRemoteSettings>(upgradeSettings),
                          defaultLevel);
    }
}

void OfflineEarningsManager::RegisterOfflineEarnings(const std::string& name,
                                                     std::shared_ptr<UpgradeData> data, int defaultLevel) {
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    m_minTimeAway = static_cast<float>(MIN_TIME_AWAY);
    m_maxTimeAway = static_cast<float>(MAX_TIME_AWAY);
    m_offlineEarningsButtonSettings = nullptr;
    if (UpgradeManager* manager = UpgradeManager::Instance())
        manager->Register(name, std::move(data), defaultLevel);
}

void OfflineEarningsManager::Configure() {
    // Until this is set, pauses and resumes are ignored, so an early pause cannot overwrite the
    // stamp that the first check below measures from.
    m_initialised = true;
    if (m_hasOfflineEarnings) CheckOfflineEarnings();
    UpgradeManager::Configured.Send();
}

void OfflineEarningsManager::ResetOfflineTime() {
    OfflineEarningsStamp::WriteNow();
}

void OfflineEarningsManager::OnApplicationPause(bool paused) {
    if (!m_hasOfflineEarnings || !m_initialised) return;
    if (paused) {
        OfflineEarningsStamp::WriteNow();
    } else {
        CheckOfflineEarnings();
    }
}

void OfflineEarningsManager::CheckOfflineEarnings() {
    const int64_t now = OfflineEarningsStamp::NowSeconds();
    // With no stamp saved, Read returns `now` and the time away is 0. A clock set back gives a
    // negative time, which the minimum test also turns away.
    const int64_t away = now - OfflineEarningsStamp::Read(now);
    // Exactly the minimum is not enough: with 60 s, 60 opens nothing and 61 does.
    if (static_cast<double>(away) <= static_cast<double>(m_minTimeAway)) return;
    const double maxTime = std::trunc(static_cast<double>(m_maxTimeAway));
    // With the default maximum of 7200 s, an absence of 10000 s counts as 7200.
    const int64_t time = static_cast<double>(away) > maxTime ? static_cast<int64_t>(maxTime) : away;
    if (OfflineEarningsPopUp::IsShowing()) return;

    auto* popup = BNCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME);
    if (!popup) {
        // No root canvas (or no template) to show it on: the stamp stays, so the earnings wait
        // for the next check.
        engine::Log::Warning("OfflineEarningsManager: the offline-earnings popup could not be shown");
        return;
    }
    UpgradeManager* manager = UpgradeManager::Instance();
    // Without an upgrade manager the rate is 0, so the popup opens with an amount of 0.
    const float rate = manager ? manager->GetValue(m_offlineEarningsKey) : 0.0f;
    popup->Configure(time, rate, m_offlineEarningsButtonSettings);
}
