#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace engine {

class SequenceState;

// A handle to a sequence: items run one after another, each starting (and reading its start
// value) in the step where the one before it ended. Items are added before the sequence's first
// step; a tween added to a sequence is run by it and is controlled through it from then on.
// A sequence takes no ease of its own (SetEase is an engine::Error).
class Sequence : public Tween {
public:
    Sequence() = default;

    // engine::Error when the sequence or the tween is not running, either has already started,
    // the tween is already in a sequence, or adding it would put a sequence inside itself.
    Sequence& Append(const Tween& tween);
    // A wait of `seconds` (0 or more).
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend struct Tweens;
    explicit Sequence(const Tween& handle) : Tween(handle) {}
    // The sequence's state, checked to still accept items.
    SequenceState& Open(const char* what) const;
};

}  // namespace engine
