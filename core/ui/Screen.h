#pragma once
#include "platform/engine/Behaviour.h"

namespace BNUserInterface {

// A full-screen view kept on the screen stack. The back button and a click on the dimmed
// background both pop the top screen unless a screen does otherwise.
class Screen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Screen>& t);
    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

}  // namespace BNUserInterface
