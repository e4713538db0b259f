/*
 * Runs the car as a state machine: frame updates switch between standing and driving and turn the
 * visuals, while physics steps set the body's velocity from the stick's direction and a speed cap.
 * The car starts hidden with its input off; the game-started event goes through INTRO straight to
 * IDLE, and leaving INTRO turns the input on. The shop and cinematic states stop the body and lock
 * the input until they are left. While driving, the cap is worked out again at each physics step
 * from the speed upgrade and the detector's latest scan.
 */
#include "game/car/Car.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/flow/UpgradeValues.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/car/CarSpeedCap.h"
#include "game/car/InputController.h"
#include "game/car/ZombieDetector.h"
#include "game/data/ConfigParams.h"
#include "game/data/GameTagsLayers.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/pools/ParticlePoolBase.h"
#include "game/pools/ParticlePoolController.h"
#include "game/shop/ShopStation.h"
#include "game/trunk/CarTrunk.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/ZombieAreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace {

// The authored car tuning; all zero without a tuning asset.
ConfigParams::CarConfigParams CarConfig() {
    // The shared pointer keeps the asset alive while its struct is copied out. Without an asset
    // the acceleration is 0, so a car at rest stays at rest.
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    return config ? config->carConfigParams : ConfigParams::CarConfigParams{};
}

// A vector in the ground plane: z dropped, then normalised (zero stays zero).
engine::Vector3 Flat(engine::Vector3 v) {
    return engine::Vector3(v.x, v.y, 0.0f).Normalized();
}

}  // namespace

void Car::Reflect(engine::TypeInfo<Car>& t) {
    t.Field("m_model", &Car::m_model)
        .Field("m_carTrunk", &Car::m_carTrunk)
        .Field("m_wheels", &Car::m_wheels)
        .Field("m_frontWheelAxles", &Car::m_frontWheelAxles)
        .Field("m_zombieDetector", &Car::m_zombieDetector)
        .Method("StartedCinematic", &Car::StartedCinematic)
        .Method("FinishedCinematic", &Car::FinishedCinematic)
        .Method("FinishedShopping", &Car::FinishedShopping);
}

void Car::Awake() {
    m_inputController = GetGameObject()->GetComponent<InputController>();
    m_rigidbody = GetGameObject()->GetComponent<engine::Rigidbody2D>();
    m_gameStarted = GameplayEvents::GameStarted.Subscribe([this] { m_stateMachine.SetState(States::INTRO); });
    // The upgrade's id is ignored: an upgrade of any type plays the effect, not just the speed
    // one.
    m_upgradeUpgraded =
        UpgradeManager::UpgradeUpgraded.Subscribe([this](const std::string&) { ShowUpgradeEffect(); });
    m_zombieAreaChanged = ZombieAreaController::ZombieAreaChanged.Subscribe(
        [this](ZombieAreaController* controller) { m_currentZombieAreaController = controller; });
}

void Car::Start() {
    RegisterStates();
    if (InputController* input = m_inputController.Get()) input->ToggleInput(false);
    m_camera = engine::Camera::GetMain();
    m_stateMachine.SetState(States::HIDE);
    UpdateMaxVelocity();
}

void Car::RegisterStates() {
    m_stateMachine.RegisterState(States::HIDE, [this] { SetVelocity(engine::Vector3::zero); });
    // The entry handler moves on to IDLE at once, so INTRO has no update of its own. Its exit
    // handler is what turns on the input that Start switched off.
    m_stateMachine.RegisterState(
        States::INTRO, [this] { m_stateMachine.SetState(States::IDLE); }, {}, [this] { UnlockInput(); });
    m_stateMachine.RegisterState(
        States::IDLE, [this] { SetVelocity(engine::Vector3::zero); }, [this] { IdleUpdate(); });
    m_stateMachine.RegisterState(
        States::MOVEMENT, {}, [this] { MovementUpdate(); }, {}, [this] { MovementFixedUpdate(); });
    m_stateMachine.RegisterState(
        States::SHOP, [this] { StopAndLockInput(); }, {}, [this] { UnlockInput(); });
    m_stateMachine.RegisterState(
        States::CINEMATIC, [this] { StopAndLockInput(); }, {}, [this] { UnlockInput(); });
}

void Car::StopAndLockInput() {
    // Only the body is stopped. m_currentVelocity keeps its last value, and GetCurrentVelocity
    // goes on reporting it, until IdleUpdate winds it down.
    SetVelocity(engine::Vector3::zero);
    if (InputController* input = m_inputController.Get()) input->ToggleInput(false);
}

void Car::UnlockInput() {
    if (InputController* input = m_inputController.Get()) input->ToggleInput(true);
}

void Car::StartedCinematic() {
    m_stateMachine.SetState(States::CINEMATIC);
}

void Car::FinishedCinematic() {
    m_stateMachine.SetState(States::IDLE);
}

void Car::FinishedShopping() {
    m_stateMachine.SetState(States::IDLE);
}

void Car::EnterShop() {
    m_stateMachine.SetState(States::SHOP);
}

void Car::Update() {
    m_stateMachine.Update();
    // Runs in whatever state the car is, after the state machine, and waits until the current area
    // controller is initialised.
    ZombieAreaController* areas = m_currentZombieAreaController.Get();
    if (areas && areas->IsInitialised()) areas->UpdatePlayerPosInAreas(GetTransform()->GetPosition());
}

void Car::FixedUpdate() {
    m_stateMachine.FixedUpdate();
}

void Car::IdleUpdate() {
    const InputController* input = m_inputController.Get();
    if (input && input->IsUsingInput()) {
        m_stateMachine.SetState(States::MOVEMENT);
        return;
    }
    const float acceleration = CarConfig().acceleration;
    // From a speed of 3 with acceleration 10, a frame of 0.02 s leaves 2.8. The upper bound is
    // held at 0 or more because std::clamp needs its bounds in order. With the stick centred the
    // direction is zero, so the body stands still while this figure runs down.
    m_currentVelocity = std::clamp(m_currentVelocity - acceleration * engine::Time::deltaTime(), 0.0f,
                                   std::max(0.0f, m_maxVelocity));
    Movement(m_currentVelocity);
}

void Car::MovementUpdate() {
    const InputController* input = m_inputController.Get();
    if (!input || !input->IsUsingInput()) {
        // Entering IDLE also zeroes the body's velocity, so releasing the stick stops the car at
        // once instead of letting it coast.
        m_stateMachine.SetState(States::IDLE);
        return;
    }
    Rotation(CarConfig().rotationSpeed);
    SpinWheels();
}

void Car::MovementFixedUpdate() {
    const InputController* input = m_inputController.Get();
    // The stick can be released before the next frame update leaves MOVEMENT; such a step leaves
    // the velocity alone.
    if (!input || !input->IsUsingInput()) return;
    UpdateMaxVelocity();
    const float acceleration = CarConfig().acceleration;
    // Acceleration builds on the body's real speed, not on m_currentVelocity, so speed lost in a
    // collision has to be gained again.
    const float current = m_rigidbody ? m_rigidbody->GetVelocity().Magnitude() : 0.0f;
    m_currentVelocity = std::clamp(current + acceleration * engine::Time::fixedDeltaTime(), 0.0f,
                                   std::max(0.0f, m_maxVelocity));
    Movement(m_currentVelocity);
}

engine::Vector3 Car::InputDirection() const {
    const InputController* input = m_inputController.Get();
    const engine::Camera* camera = m_camera.Get();
    if (!input || !camera) return engine::Vector3::zero;
    const engine::Vector3 right = Flat(camera->GetTransform()->GetRight());
    const engine::Vector3 forward = Flat(camera->GetTransform()->GetForward());
    // Normalising makes the stick choose a direction only: half and full deflection drive equally
    // fast. With a camera whose flattened right is (1, 0) and forward (0, 1), a stick of x 0.5 and
    // z 0.5 gives about (0.71, 0.71).
    const engine::Vector3 stick = input->GetInput().Normalized();
    return right * stick.x + forward * stick.z;
}

void Car::Movement(float speed) {
    SetVelocity(InputDirection() * speed);
}

void Car::Rotation(float degreesPerSecond) {
    const engine::Vector3 direction = InputDirection();
    // Without a direction there is no angle to aim at, so the model and axles keep their last
    // heading.
    if (direction.SqrMagnitude() < VECTOR_EQUAL_MIN) return;
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* model = m_model.Get()) {
        // The angle is measured clockwise from +y, hence x before y in atan2 and the -z axis:
        // direction (1, 0) gives 90 degrees, (0, 1) gives 0.
        const engine::Quaternion target = engine::Quaternion::AngleAxis(
            std::atan2(direction.x, direction.y) * 57.29578f, engine::Vector3(0, 0, -1));
        model->SetRotation(
            engine::Quaternion::RotateTowards(model->GetRotation(), target, dt * degreesPerSecond));
    }
    // Here the product is a fraction of the remaining way, not an angle, so it is clamped to 1 to
    // keep the axles from overshooting.
    const float blend = engine::Mathf::Clamp01(dt * degreesPerSecond);
    const engine::Vector3 axleRight(-direction.x, -direction.y, 0.0f);
    for (const auto& axleRef : m_frontWheelAxles) {
        engine::Transform* axle = axleRef.Get();
        if (!axle) continue;
        const engine::Vector3 current = axle->GetRight();
        axle->SetRight(current + (axleRight - current) * blend);
    }
}

void Car::SpinWheels() {
    const float degrees = CarConfig().wheelsRotationSpeed * engine::Time::deltaTime();
    const engine::Quaternion spin = engine::Quaternion::AngleAxis(degrees, engine::Vector3(0, 0, -1));
    for (const auto& wheelRef : m_wheels) {
        // Multiplying on the right turns the wheel about its own local axis, whatever way it
        // already points.
        if (engine::Transform* wheel = wheelRef.Get())
            wheel->SetLocalRotation(wheel->GetLocalRotation() * spin);
    }
}

void Car::UpdateMaxVelocity() {
    const float upgradeSpeed = UpgradeValues::Current(GameEnums::UpgradeType::CAR_SPEED);
    const float minMoveSpeed = CarConfig().minMoveSpeed;
    const ZombieDetector* detector = m_zombieDetector.Get();
    const bool detected = detector && detector->HasDetectedZombies();
    float averageDamage = 0.0f;
    if (detected) {
        if (WeaponManager* weapons = WeaponManager::Instance())
            averageDamage = weapons->GetAverageWeaponDamage();
    }
    // Maximum health 30, average damage 10 and hit time 0.5 need 3 hits, or 1.5 s, which limits
    // the speed to about 0.67, even when that is below minMoveSpeed. If there is no weapon manager
    // the damage stays 0, and a zombie with health and a hit time brings the cap almost to 0.
    m_maxVelocity = CarSpeedCap::Compute(upgradeSpeed, minMoveSpeed, detected,
                                         detected ? detector->GetMaxDetectedHealth() : 0.0f,
                                         detected ? detector->GetMaxDetectedHitTime() : 0.0f, averageDamage);
}

void Car::SetVelocity(engine::Vector3 velocity) {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity({velocity.x, velocity.y});
}

void Car::OnTriggerEnter2D(engine::Collider2D* other) {
    // Only the stations and heads lying on the "World" layer count.
    if (!other) return;
    engine::GameObject* object = other->GetGameObject();
    if (object->GetLayer() != engine::Layers::NameToLayer(GameTagsLayers::LAYER_WORLD)) return;
    // The tag alone is not enough: the object must also carry the station component.
    if (object->CompareTag(GameTagsLayers::TAG_SHOP_STATION) && object->GetComponent<ShopStation>())
        m_stateMachine.SetState(States::SHOP);
    if (object->CompareTag(GameTagsLayers::TAG_CURRENCY)) {
        auto* head = object->GetComponent<EnemyCurrencyVisual>();
        if (CarTrunk* trunk = m_carTrunk.Get(); head && trunk) trunk->TryStoreElement(head);
    }
}

void Car::ShowUpgradeEffect() {
    // Existence is checked before the instance is asked for, and a missing manager or pool
    // controller just means no effect.
    GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    ParticlePoolController* particles = manager ? manager->GetParticlePoolController() : nullptr;
    if (!particles) return;
    if (ParticlePoolBase* effect = particles->Get(GameEnums::ParticleType::CAR_UPGRADE, true))
        effect->GetTransform()->SetPosition(GetTransform()->GetPosition());
}
