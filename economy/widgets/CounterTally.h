#pragma once
#include <cstdint>

// One step of a counter that runs toward its target: a 1/speed share of the distance left, at
// least one, and straight to the target when the distance does not fit in 64 bits. `speed` is at
// least 1 (the widgets clamp it).
int64_t NextTallyValue(int64_t target, int64_t shown, int64_t speed);
