/*
 * Moves two leaves together with the collider that bars the way. Opening sends the leaves in
 * opposite directions along z, and closing returns them. Each leaf and the collider may be
 * missing; the open flag changes regardless.
 */
#include "game/gates/Gates.h"

#include "game/gates/Gate.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"

void Gates::Reflect(engine::TypeInfo<Gates>& t) {
    t.Field("m_leftGate", &Gates::m_leftGate)
        .Field("m_rightGate", &Gates::m_rightGate)
        .Field("m_startOpen", &Gates::m_startOpen);
}

void Gates::Awake() {
    m_collider = GetComponent<engine::Collider2D>();
}

void Gates::Start() {
    if (m_startOpen) OpenGate(true);
}

void Gates::OpenGate(bool instantly) {
    if (Gate* right = m_rightGate.Get()) right->Open({0.0f, 0.0f, 1.0f}, instantly);
    if (Gate* left = m_leftGate.Get()) left->Open({0.0f, 0.0f, -1.0f}, instantly);
    // Switched at once even when the leaves slide, so the way is free before they have finished
    // moving.
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(false);
    m_isOpen = true;
}

void Gates::CloseGate(bool instantly) {
    if (Gate* right = m_rightGate.Get()) right->Close(instantly);
    if (Gate* left = m_leftGate.Get()) left->Close(instantly);
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(true);
    m_isOpen = false;
}
