/*
 * Checks each new item and forwards it to the SequenceState behind the handle. The checks throw
 * before anything is changed, so a refused call leaves the sequence as it was.
 */
#include "platform/tween/Sequence.h"

#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/tween/SequenceState.h"

namespace engine {

SequenceState& Sequence::Open(const char* what) const {
    TweenState* state = ResolveActive();
    if (!state) throw Error(std::string("Sequence::") + what + ": the sequence is not running");
    if (state->HasStepped())
        throw Error(std::string("Sequence::") + what + ": the sequence has already started");
    // The handle constructor is private and CreateSequence gives it a SequenceState, so the cast
    // matches the real type.
    return static_cast<SequenceState&>(*state);
}

Sequence& Sequence::Append(const Tween& tween) {
    SequenceState& sequence = Open("Append");
    TweenState* item = tween.ResolveActive();
    if (!item) throw Error("Sequence::Append: the tween is not running");
    if (item->HasStepped()) throw Error("Sequence::Append: the tween has already started");
    if (item->Parent()) throw Error("Sequence::Append: the tween is already in a sequence");
    // The item has no parent here, so it is itself a root. If it is the root above this sequence,
    // adding it would close the parent chain into a loop and Root() would never return.
    if (item == &sequence || sequence.Root() == item) {
        throw Error("Sequence::Append: a sequence cannot contain itself");
    }
    sequence.Append(item);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw Error("Sequence::AppendInterval: the interval must be 0 or more");
    }
    Open("AppendInterval").AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Open("AppendCallback").AppendCallback(std::move(callback));
    return *this;
}

}  // namespace engine
