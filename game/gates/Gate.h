#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
template <class T>
class TypeInfo;
}

// One sliding gate leaf: opens by sliding along its local z from where it was authored, and closes
// back. A slide asked for while another runs replaces it from wherever the leaf stands.
class Gate : public engine::Behaviour {
public:
    static constexpr float MOVEMENT_Z = 9.0f;

    static void Reflect(engine::TypeInfo<Gate>& t);

    // Slides to direction.z * MOVEMENT_Z past the authored z (at once when `instantly`).
    void Open(engine::Vector3 direction, bool instantly);
    void Close(bool instantly);

    float m_movementTimer = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SlideTo(float z);

    engine::Vector3 m_initPos;
    engine::Tween m_tween;
};
