/*
 * Holds the latest stick offset together with an enabled flag: the joystick writes the offset
 * through the Control callbacks, Car sets the flag, and IsUsingInput combines the two.
 */
#pragma once
#include "framework/widgets/IJoyControllable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace BNGameplay {
class VirtualJoystick;
}
namespace engine {
template <class T>
class TypeInfo;
}

// The car's receiver of the joystick: the stick's offset as the car's input (x sideways, z ahead).
class InputController : public engine::Behaviour, public BNGameplay::IJoyControllable {
public:
    // Compared with a squared length, so the stick must be more than 0.01 from its centre: 0.02
    // gives 4e-4 and counts, 0.005 gives 2.5e-5 and does not.
    static constexpr float INPUT_MIN = 1e-4f;
    static constexpr float OFFSET_X_MIN = -1.0f;
    static constexpr float OFFSET_X_MAX = 1.0f;
    static constexpr float OFFSET_Z_MIN = -1.0f;
    static constexpr float OFFSET_Z_MAX = 1.0f;
    static constexpr float MAX_FOLLOW_DISTANCE = 0.15f;

    static void Reflect(engine::TypeInfo<InputController>& t);

    void ControlChanged(engine::Vector2 offset) override;
    void ControlStop() override;
    void ControlStart() override;

    // Input enabled and the stick out of its centre.
    bool IsUsingInput() const;
    bool IsInputEnabled() const { return m_inputEnabled; }
    void ToggleInput(bool enabled) { m_inputEnabled = enabled; }
    // Returns the offset even when input is disabled; ask IsUsingInput first.
    engine::Vector3 GetInput() const { return m_input; }
    float GetMaxFollowDistance() const { return MAX_FOLLOW_DISTANCE; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<BNGameplay::VirtualJoystick> m_virtualJoystick;
    engine::Vector3 m_input;
    bool m_inputEnabled = false;
};
