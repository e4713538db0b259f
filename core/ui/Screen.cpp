/*
 * Handles back and background clicks by popping the manager's top screen, which need not be the
 * screen that got the call; without a manager nothing happens.
 */
#include "core/ui/Screen.h"

#include "core/ui/ScreenManager.h"
#include "platform/engine/TypeInfo.h"

namespace BNUserInterface {

void Screen::Reflect(engine::TypeInfo<Screen>& t) {
    t.Method("OnBackPressed", &Screen::OnBackPressed).Method("OnBlackClicked", &Screen::OnBlackClicked);
}

void Screen::OnBackPressed() {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->PopScreen();
}

void Screen::OnBlackClicked() {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->PopScreen();
}

}  // namespace BNUserInterface
