/*
 * Forwards the screen queries to Screen on each call and caches nothing, so a changed size shows
 * at the next query.
 */
#include "platform/device/SystemInfo.h"

#include "platform/engine/World.h"
#include "platform/input/Screen.h"

namespace engine {

SystemInfo& SystemInfo::Get() {
    return World::Require().Service<SystemInfo>();
}

int SystemInfo::ScreenWidth() const {
    return Screen::width();
}

int SystemInfo::ScreenHeight() const {
    return Screen::height();
}

float SystemInfo::ScreenDpi() const {
    return Screen::dpi();
}

}  // namespace engine
