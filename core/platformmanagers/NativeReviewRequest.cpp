/*
 * Provides a review request that does nothing but let a frame pass.
 */
#include "core/platformmanagers/NativeReviewRequest.h"

namespace BNCore {

engine::Routine NativeReviewRequest::RequestReview(std::function<void()>, std::function<void()>) {
    // This co_await also makes the function a coroutine, which is how it yields a Routine without
    // a return statement.
    co_await engine::NextFrame{};
}

}  // namespace BNCore
