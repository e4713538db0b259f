/*
 * Registers the UI animator's types, then the popup, pause, spinner, canvas and screen components,
 * one call per class.
 */
#include "core/ui/CoreUITypes.h"

#include "core/ui/BrenloCanvas.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/PauseTimeScale.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/Screen.h"
#include "core/ui/ScreenManager.h"
#include "core/uianimator/UIAnimatorTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterCoreUITypes() {
    RegisterUIAnimatorTypes();
    // Each class listed here declares a static Reflect over its own TypeInfo; one with nothing to
    // expose, like this base, still defines an empty one.
    engine::TypeRegistry::Register<PopUpBase>();
    engine::TypeRegistry::Register<PopUpInfo>();
    engine::TypeRegistry::Register<PopUpForceConnection>();
    engine::TypeRegistry::Register<PauseTimeScale>();
    engine::TypeRegistry::Register<LoadingSpinnerWidget>();
    engine::TypeRegistry::Register<BrenloCanvas>();
    engine::TypeRegistry::Register<BNUserInterface::Screen>();
    engine::TypeRegistry::Register<BNUserInterface::ScreenManager>();
}

}  // namespace BNCore
