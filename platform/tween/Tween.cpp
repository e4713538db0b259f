/*
 * Turns a handle into a live state for each call and keeps no pointer between calls. Setters go
 * through ResolveActive and do nothing when it gives null, while arguments they check are checked
 * first, so a bad delay or a null link throws even on a dead handle.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace engine {

TweenState* Tween::Resolve() const {
    if (m_manager == 0) return nullptr;
    World* world = World::Current();
    if (!world) return nullptr;
    TweenManager* manager = world->FindService<TweenManager>();
    // Slots and generations start from the same numbers in every manager, so a handle from another
    // world could match a tween here by chance; the serial rules that out.
    if (!manager || manager->Serial() != m_manager) return nullptr;
    return manager->Find(m_slot, m_generation);
}

// A finished or killed state stays in its slot until the manager's next Compact, so finding it is
// not enough to call it running.
TweenState* Tween::ResolveActive() const {
    TweenState* state = Resolve();
    return state && !state->IsFinished() && !state->IsKilled() ? state : nullptr;
}

bool Tween::IsActive() const {
    return ResolveActive() != nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw Error("Tween::SetDelay: the delay must be 0 or more");
    if (TweenState* state = ResolveActive()) {
        // The first step sets this flag even while the delay is still counting, so a delay cannot
        // be changed halfway through.
        if (state->HasStepped()) throw Error("Tween::SetDelay: the tween has already started");
        state->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* state = ResolveActive()) {
        if (!state->TakesEase()) throw Error("Tween::SetEase: a sequence runs its items at their own eases");
        state->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (TweenState* state = ResolveActive()) {
        if (!state->TakesEase()) throw Error("Tween::SetEase: a sequence runs its items at their own eases");
        state->SetEase(std::move(curve));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenState* state = ResolveActive()) state->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenState* state = ResolveActive()) state->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    if (!object) throw Error("Tween::SetLink: no object");
    if (TweenState* state = ResolveActive()) state->SetLink(object);
    return *this;
}

void Tween::Kill() {
    // Only sets a flag on the outermost state; the manager frees it later, so a callback may kill
    // the very tween that is calling it.
    if (TweenState* state = ResolveActive()) state->Kill();
}

}  // namespace engine
