#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/facade/services/ICoreUI.h"
#include "platform/engine/Ref.h"

namespace engine {
class World;
}

namespace BNCore {

class CoreUIInterface;

// The core's UI service: the root canvas and the information popup, through the project's
// CoreUIInterface. Without an interface there is no canvas and nothing is shown.
class CoreUI : public ICoreUI {
public:
    // Lets the boot make this service (a maker for ICoreUI in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    void Initialise(CoreUIInterface* coreUIInterface) override;
    void ShowInfoPopUp(std::function<void()> closedCallback,
                       std::optional<std::string> overrideBodyText) override;
    engine::Canvas* GetCanvas() const override;
    void SetCanvas(engine::Canvas* canvas) override;
    void SetCanvasDontDestroy() override;

private:
    engine::Ref<CoreUIInterface> m_delegate;
};

}  // namespace BNCore
