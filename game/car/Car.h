#pragma once
#include <vector>

#include "framework/statemachine/StateMachine.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

class CarTrunk;
class InputController;
class ZombieAreaController;
class ZombieDetector;

namespace engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The player's car: drives its 2D body from the joystick relative to the camera, turns its model and
// front axles, spins its wheels, and caps its speed to what its weapons can kill.
class Car : public engine::Behaviour {
public:
    enum class States { HIDE = 0, INTRO = 1, IDLE = 2, MOVEMENT = 3, SHOP = 4, CINEMATIC = 5, COUNT = 6 };
    static constexpr float VECTOR_EQUAL_MIN = 1e-4f;

    static void Reflect(engine::TypeInfo<Car>& t);

    void StartedCinematic();
    void FinishedCinematic();
    // Called by the shop station when its popup closes.
    void FinishedShopping();
    // Asked by the shop station when the car drives in.
    void EnterShop();

    CarTrunk* GetCarTrunk() const { return m_carTrunk.Get(); }
    engine::Transform* GetModel() const { return m_model.Get(); }
    States GetState() const { return static_cast<States>(m_stateMachine.GetState()); }
    float GetMaxVelocity() const { return m_maxVelocity; }
    float GetCurrentVelocity() const { return m_currentVelocity; }
    InputController* GetInputController() const { return m_inputController.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void RegisterStates();
    void StopAndLockInput();
    void UnlockInput();
    void IdleUpdate();
    void MovementUpdate();
    void MovementFixedUpdate();
    // The normalised input through the camera's flattened right and forward.
    engine::Vector3 InputDirection() const;
    void Movement(float speed);
    void Rotation(float degreesPerSecond);
    void SpinWheels();
    void UpdateMaxVelocity();
    void SetVelocity(engine::Vector3 velocity);
    void ShowUpgradeEffect();

    BNGameplay::StateMachine m_stateMachine{States::COUNT};
    engine::Ref<InputController> m_inputController;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    engine::Ref<engine::Transform> m_model;
    engine::Ref<CarTrunk> m_carTrunk;
    std::vector<engine::Ref<engine::Transform>> m_wheels;
    std::vector<engine::Ref<engine::Transform>> m_frontWheelAxles;
    engine::Ref<ZombieDetector> m_zombieDetector;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<ZombieAreaController> m_currentZombieAreaController;
    float m_currentVelocity = 0.0f;
    float m_maxVelocity = 0.0f;

    engine::Subscription m_gameStarted;
    engine::Subscription m_upgradeUpgraded;
    engine::Subscription m_zombieAreaChanged;
};
