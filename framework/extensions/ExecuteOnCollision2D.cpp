/*
 * Forwards each 2D contact callback to its own authored event, wrapping the contact in a std::any.
 */
#include "framework/extensions/ExecuteOnCollision2D.h"

#include <any>

#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collision2D.h"

namespace BNGameplay {

void ExecuteOnCollision2D::Reflect(engine::TypeInfo<ExecuteOnCollision2D>& t) {
    t.Field("m_eventsOnEnter", &ExecuteOnCollision2D::m_eventsOnEnter)
        .Field("m_eventsOnUpdate", &ExecuteOnCollision2D::m_eventsOnUpdate)
        .Field("m_eventsOnExit", &ExecuteOnCollision2D::m_eventsOnExit);
}

void ExecuteOnCollision2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // std::any stores a copy of the contact, not a reference, so it must be unpacked as
    // engine::Collision2D. The stay and exit handlers do the same.
    m_eventsOnEnter.Invoke(std::any(collision));
}

void ExecuteOnCollision2D::OnCollisionStay2D(const engine::Collision2D& collision) {
    m_eventsOnUpdate.Invoke(std::any(collision));
}

void ExecuteOnCollision2D::OnCollisionExit2D(const engine::Collision2D& collision) {
    m_eventsOnExit.Invoke(std::any(collision));
}

}  // namespace BNGameplay
