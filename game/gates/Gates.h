#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeInfo;
}  // namespace engine

class Gate;

// A pair of leaves with the blocking 2D collider on the same object: open, the leaves slide apart
// and the way is free; closed, they slide back and the collider blocks.
class Gates : public engine::Behaviour {
public:
    static constexpr float GATE_MOVEMENT = 9.0f;

    static void Reflect(engine::TypeInfo<Gates>& t);

    void OpenGate(bool instantly);
    void CloseGate(bool instantly);
    bool IsOpen() const { return m_isOpen; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<Gate> m_leftGate;
    engine::Ref<Gate> m_rightGate;
    bool m_startOpen = false;
    engine::Ref<engine::Collider2D> m_collider;
    bool m_isOpen = false;
};
