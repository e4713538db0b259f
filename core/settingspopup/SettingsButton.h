#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"

namespace BNUserInterface {

// The button that opens the settings popup.
class SettingsButton : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SettingsButton>& t);
    // Shows "Prefabs/Popups/PopUpSettings" (no closed callback).
    void OnPress();
};

}  // namespace BNUserInterface
