#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The splash, when the boot object carries one: the boot hands over to it once the services exist,
// and it announces CoreEvents::OnSplashScreenCompleted(true) when it is done.
class SplashScreenInterface : public engine::Behaviour {
public:
    virtual void Initialise() {}
};

}  // namespace BNCore
