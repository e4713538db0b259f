/*
 * Gives the counter widgets their shared step arithmetic, with no state of its own.
 */
#include "economy/widgets/CounterTally.h"

int64_t NextTallyValue(int64_t target, int64_t shown, int64_t speed) {
    if (target == shown) return shown;
    int64_t distance = 0;
    if (__builtin_sub_overflow(target, shown, &distance)) return target;
    // Division truncates toward zero in both directions: at speed 4 a distance of 10 gives 2 and
    // -10 gives -2, while 3 gives 0 and needs the minimum step below.
    int64_t step = distance / (speed < 1 ? 1 : speed);
    if (step == 0) step = target > shown ? 1 : -1;
    return shown + step;
}
