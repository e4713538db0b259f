/*
 * Opens the settings popup on a press by handing its prefab path to ShowPopup; OnPress is
 * reachable by its registered name.
 */
#include "core/settingspopup/SettingsButton.h"

#include "core/settingspopup/PopUpSettings.h"
#include "platform/engine/TypeInfo.h"

namespace BNUserInterface {

void SettingsButton::Reflect(engine::TypeInfo<SettingsButton>& t) {
    t.Method("OnPress", &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    BNCore::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
}

}  // namespace BNUserInterface
