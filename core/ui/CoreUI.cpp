/*
 * Passes canvas and popup requests on to the CoreUIInterface given to Initialise, looked up afresh
 * through a Ref on each call. Boot makes the service with the maker registered here; while the Ref
 * yields null, setters do nothing and GetCanvas returns null.
 */
#include "core/ui/CoreUI.h"

#include <memory>
#include <utility>

#include "core/boot/BootFactories.h"
#include "core/boot/CoreUIInterface.h"
#include "core/ui/PopUpInfo.h"
#include "platform/engine/World.h"

namespace BNCore {

void CoreUI::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<ICoreUI>([] { return std::make_shared<CoreUI>(); });
}

void CoreUI::Initialise(CoreUIInterface* coreUIInterface) {
    m_delegate = coreUIInterface;
}

void CoreUI::ShowInfoPopUp(std::function<void()> closedCallback,
                           std::optional<std::string> overrideBodyText) {
    CoreUIInterface* hook = m_delegate.Get();
    // closedCallback is dropped uncalled here, so a caller can't rely on it to learn that no popup
    // appeared.
    if (!hook) return;
    if (PopUpInfo* popup = PopUpBase::ShowPopup<PopUpInfo>(hook->GetInfoPopUp(), std::move(closedCallback)))
        popup->Init(overrideBodyText);
}

engine::Canvas* CoreUI::GetCanvas() const {
    CoreUIInterface* hook = m_delegate.Get();
    return hook ? hook->GetCanvas() : nullptr;
}

void CoreUI::SetCanvas(engine::Canvas* canvas) {
    if (CoreUIInterface* hook = m_delegate.Get()) hook->SetCanvas(canvas);
}

void CoreUI::SetCanvasDontDestroy() {
    if (CoreUIInterface* hook = m_delegate.Get()) hook->SetCanvasToDontDestroy();
}

}  // namespace BNCore
