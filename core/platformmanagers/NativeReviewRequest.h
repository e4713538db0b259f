#pragma once
#include <functional>

#include "platform/engine/Routine.h"

namespace BNCore {

// The store's in-app review prompt, which this platform lacks: the request waits one frame and
// ends without calling either callback. The caller runs the routine on a component of its own.
class NativeReviewRequest {
public:
    static engine::Routine RequestReview(std::function<void()> failedCallback,
                                         std::function<void()> showedCallback);
};

}  // namespace BNCore
