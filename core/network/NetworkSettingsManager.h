#pragma once
#include <functional>
#include <memory>

#include "core/facade/services/INetworkSettingsManager.h"
#include "core/network/NetworkSettings.h"
#include "platform/engine/Ref.h"

namespace engine {
class World;
}

namespace BNCore {

class CoreUIInterface;

// Answers whether the device is offline and applies the force-connection rule: an offline player
// whose plays, boots and sessions have reached the remote settings' thresholds is held by the
// force-connection popup (the core UI hook's template) until the device is online again.
class NetworkSettingsManager : public INetworkSettingsManager {
public:
    // Lets the boot make this service (a maker for INetworkSettingsManager in the world's
    // BootFactories).
    static void RegisterWithBoot(engine::World& world);

    // Makes the settings object and keeps the hook that holds the popup template.
    void Initialise(CoreUIInterface* coreUIInterface) override;
    NetworkSettings* Settings() const { return m_settings.get(); }
    bool IsInAirplaneMode() const override;
    // False, with the force-connection popup shown (it calls `closedCallback` when it closes), when
    // the device is offline, the hook has the popup template, the current settings document
    // enables the rule and the player's plays, boots and sessions have all reached its thresholds.
    // True in every other case, also when the popup cannot be shown (no root canvas), so play is
    // never held with nothing on screen to release it.
    bool CheckCanPlay(std::function<void()> closedCallback) override;

    // Replaces the settings object (tests, or a platform that knows more).
    void SetSettings(std::unique_ptr<NetworkSettings> settings) { m_settings = std::move(settings); }

private:
    bool ThresholdsReached() const;

    std::unique_ptr<NetworkSettings> m_settings;
    engine::Ref<CoreUIInterface> m_delegate;
};

}  // namespace BNCore
