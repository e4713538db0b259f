/*
 * Adds the fade components to the engine's type registry in one call. A further fade type needs
 * its own line here to be registered with them.
 */
#include "framework/fades/FadeTypes.h"

#include "framework/fades/FadeWidget.h"
#include "framework/fades/FakeSplashScreen.h"
#include "framework/fades/PopUpFullScreenFade.h"
#include "framework/fades/TextWriter.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterFadeTypes() {
    engine::TypeRegistry::Register<FadeWidget>();
    engine::TypeRegistry::Register<FakeSplashScreen>();
    engine::TypeRegistry::Register<PopUpFullScreenFade>();
    engine::TypeRegistry::Register<TextWriter>();
}

}  // namespace BNGameplay
