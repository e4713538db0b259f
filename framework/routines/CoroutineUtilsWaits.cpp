/*
 * Waits for a time or a number of frames, then calls the finished callback if there is one, in the
 * same step in which the wait ended.
 */
#include "framework/routines/CoroutineUtils.h"

namespace BNGameplay {

engine::Routine CoroutineUtils::Delay(float delayInSeconds, Callback finishedCallback) {
    co_await engine::WaitForSeconds{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::DelayRealtime(float delayInSeconds, Callback finishedCallback) {
    co_await engine::WaitForSecondsRealtime{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::WaitFrames(int frames, Callback finishedCallback) {
    // With frames at 0 or below the loop never suspends, so the callback runs in the routine's
    // first step.
    for (int count = 0; count < frames; ++count) co_await engine::NextFrame{};
    if (finishedCallback) finishedCallback();
}

engine::Routine CoroutineUtils::WaitForEndOfFrame(Callback finishedCallback) {
    co_await engine::WaitForEndOfFrame{};
    if (finishedCallback) finishedCallback();
}

}  // namespace BNGameplay
