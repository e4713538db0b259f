#pragma once
#include <memory>
#include <optional>

#include "core/facade/services/IAttributionManager.h"

namespace engine {
class World;
}

namespace BNAttribution {

class ProviderBase;

// Install attribution: creates its provider at Initialise and forwards to it.
class AttributionManager : public BNCore::IAttributionManager {
public:
    // Lets the boot make this service (a maker for IAttributionManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    AttributionManager();
    ~AttributionManager() override;

    void Initialise() override;
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;
    void DoOnApplicationPause(bool pause) override;

    ProviderBase* GetProvider() const { return m_providerBase.get(); }

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

}  // namespace BNAttribution
