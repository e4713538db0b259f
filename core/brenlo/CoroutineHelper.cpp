/*
 * Opens the behaviour's own coroutine start and stop to outside callers, which keep Run's handle
 * for Stop.
 */
#include "core/brenlo/CoroutineHelper.h"

#include <utility>

namespace BNCore {

engine::RoutineHandle CoroutineHelper::Run(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void CoroutineHelper::Stop(engine::RoutineHandle handle) {
    StopCoroutine(handle);
}

}  // namespace BNCore
