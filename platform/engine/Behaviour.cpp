/*
 * Routes enabling and coroutine calls to the behaviour's world, keyed by its object id.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (World* world = GetWorld()) {
        world->SetEnabled(this, enabled);
    } else {
        // With no world there is nobody to notify, so only the flag changes.
        m_enabled = enabled;
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return IsAlive() && m_enabled && GetGameObject()->IsActiveInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // IsAlive comes first so the game object is only followed for a live behaviour. The enabled
    // flag is not consulted, so a disabled behaviour can start routines.
    if (!IsAlive() || !GetGameObject()->IsActiveInHierarchy()) {
        Log::Error("coroutine not started: '" + GetName() + "' is inactive");
        return {};
    }
    // The host key packs the id: index 3, generation 2 gives (3 << 32) | 2, so a reused index with
    // a new generation does not match old routines.
    return GetWorld()->Routines().Start(RoutineHost(), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (World* world = GetWorld()) world->Routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = GetWorld()) world->Routines().StopAll(RoutineHost());
}

}  // namespace engine
