/*
 * Polls airplane mode on a countdown and closes the popup once it is off, or when there is no Core
 * to ask.
 */
#include "core/ui/PopUpForceConnection.h"

#include "core/facade/Umbrella.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void PopUpForceConnection::Reflect(engine::TypeInfo<PopUpForceConnection>& t) {
    t.Method("OnClosedPopUpPressed", &PopUpForceConnection::OnClosedPopUpPressed);
}

void PopUpForceConnection::Update() {
    m_timer -= engine::Time::deltaTime();
    // With frames of 0.25 s the timer falls from 1 to 0 in four updates, and the fourth one
    // checks.
    if (m_timer > 0.0f) return;
    m_timer = CHECK_TIME;
    CoreAccess* core = Umbrella::Instance().Core();
    if (!core || !core->IsAirplaneMode()) Close();
}

}  // namespace BNCore
