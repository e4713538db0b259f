#include "core/singletons/Accessor.h"

#include <cstdint>

namespace BNGameplay {

int AccessorIndex(int index, int count, bool loop, bool clamp, int loopLastX) {
    if (count <= 0) return -1;
    const int last = count - 1;
    if (loop) {
        // 0 would never leave the loop below; like any other non-positive step it means "wrap".
        if (loopLastX <= 0) {
            index %= count;
        } else if (index > last) {
            // The same as subtracting loopLastX until the index is back in the list.
            const int64_t steps = (int64_t{index} - last + loopLastX - 1) / loopLastX;
            index = static_cast<int>(index - steps * loopLastX);
        }
        return std::clamp(index, 0, last);
    }
    if (clamp) return std::min(index, last);
    return index;
}

}  // namespace BNGameplay
