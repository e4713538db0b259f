/*
 * Forwards finger queries to the facade's core handle, and answers false when there is none.
 */
#include "core/input/BNInput.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"

namespace BNCore {

namespace {
// Fetched anew for each query, so no pointer is kept that could outlive the core.
CoreAccess* Core() {
    return Umbrella::Instance().Core();
}
}  // namespace

bool BNInput::GetMouseButtonDown(int fingerIndex) {
    CoreAccess* core = Core();
    return core && core->GetMouseButtonDown(fingerIndex);
}

bool BNInput::GetMouseButton(int fingerIndex) {
    CoreAccess* core = Core();
    return core && core->GetMouseButton(fingerIndex);
}

bool BNInput::GetMouseButtonUp(int fingerIndex) {
    CoreAccess* core = Core();
    return core && core->GetMouseButtonUp(fingerIndex);
}

}  // namespace BNCore
