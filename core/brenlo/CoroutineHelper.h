#pragma once
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace BNCore {

// A persistent host for routines that must outlive the object that asked for them (delayed calls,
// fades, tweens started from objects that may be switched off). Made on first use; survives scene
// loads.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    engine::RoutineHandle Run(engine::Routine routine);
    void Stop(engine::RoutineHandle handle);

protected:
    void Init() override {}
};

}  // namespace BNCore
