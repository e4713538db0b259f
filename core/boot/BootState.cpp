/*
 * Keeps the boot's live instance and failure reason per engine world.
 */
#include "core/boot/BootState.h"

#include <utility>

#include "core/boot/Bootstrap.h"
#include "platform/engine/World.h"

namespace BNCore {

BootState& BootState::Of(engine::World& world) {
    return world.Service<BootState>();
}

Bootstrap* BootState::Instance() const {
    return m_instance.Get();
}

void BootState::SetInstance(Bootstrap* instance) {
    m_instance = instance;
}

void BootState::Fail(std::string reason) {
    // A later reason replaces an earlier one; an empty reason leaves Failed() false.
    m_failure = std::move(reason);
}

}  // namespace BNCore
