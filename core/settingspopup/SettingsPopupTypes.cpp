/*
 * Hands both component types to the engine's type registry; a further component of this feature
 * needs its own Register call here.
 */
#include "core/settingspopup/SettingsPopupTypes.h"

#include "core/settingspopup/PopUpSettings.h"
#include "core/settingspopup/SettingsButton.h"
#include "platform/engine/TypeRegistry.h"

namespace BNUserInterface {

void RegisterSettingsPopupTypes() {
    engine::TypeRegistry::Register<PopUpSettings>();
    engine::TypeRegistry::Register<SettingsButton>();
}

}  // namespace BNUserInterface
