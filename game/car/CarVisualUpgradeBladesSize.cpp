/*
 * Sizes the blade assembly from its upgrade and keeps the blades turning. ComputeTargets works out
 * the scales for the current level; Start applies them at once, while Upgrade tweens towards them.
 * Because scaling the arms can move their pivot, the roller's pivot is placed on it again after
 * each change.
 */
#include "game/car/CarVisualUpgradeBladesSize.h"

#include <memory>

#include "game/data/ConfigParams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

void CarVisualUpgradeBladesSize::Reflect(engine::TypeInfo<CarVisualUpgradeBladesSize>& t) {
    t.Inherit<CarVisualUpgrade>()
        .Field("m_arms", &CarVisualUpgradeBladesSize::m_arms)
        .Field("m_bladesScale", &CarVisualUpgradeBladesSize::m_bladesScale)
        .Field("m_bladesRotator", &CarVisualUpgradeBladesSize::m_bladesRotator)
        .Field("m_roller", &CarVisualUpgradeBladesSize::m_roller)
        .Field("m_armPivot", &CarVisualUpgradeBladesSize::m_armPivot)
        .Field("m_rollerPivot", &CarVisualUpgradeBladesSize::m_rollerPivot);
}

float CarVisualUpgradeBladesSize::ArmsFactor(int level) {
    // Level 10 gives 1 + 0.025 * 10 = 1.25.
    return level > 0 ? ARMS_MIN_SIZE + ARMS_INCREASE_FACTOR * static_cast<float>(level) : ARMS_MIN_SIZE;
}

float CarVisualUpgradeBladesSize::RollerFactor(int level) {
    return level > 0 ? ROLLER_MIN_SIZE + ROLLER_INCREASE_FACTOR * static_cast<float>(level) : ROLLER_MIN_SIZE;
}

CarVisualUpgradeBladesSize::Targets CarVisualUpgradeBladesSize::ComputeTargets() const {
    Targets targets;
    // The blades take the upgrade's value as their scale, while the arms and roller grow with its
    // level. Without an upgrade manager the value is 0, which shrinks the blades to nothing in x
    // and y.
    const float value = GetUpgradeValue();
    const int level = GetUpgradeLevel();
    const engine::Transform* blades = m_bladesScale.Get();
    targets.blades = engine::Vector3(value, value, blades ? blades->GetLocalScale().z : 1.0f);
    // The first arm's y and z are used for all arms, so arms with differing thickness would be
    // made alike.
    const engine::Transform* firstArm = m_arms.empty() ? nullptr : m_arms.front().Get();
    const engine::Vector3 arm = firstArm ? firstArm->GetLocalScale() : engine::Vector3(1.0f, 1.0f, 1.0f);
    targets.arms = engine::Vector3(ArmsFactor(level), arm.y, arm.z);
    const float roller = RollerFactor(level);
    const engine::Transform* rollerTransform = m_roller.Get();
    targets.roller =
        engine::Vector3(roller, roller, rollerTransform ? rollerTransform->GetLocalScale().z : 1.0f);
    return targets;
}

void CarVisualUpgradeBladesSize::FollowArmPivot() {
    engine::Transform* roller = m_rollerPivot.Get();
    const engine::Transform* arm = m_armPivot.Get();
    // Copies the world position, so it works wherever the two pivots sit in the hierarchy.
    if (roller && arm) roller->SetPosition(arm->GetPosition());
}

void CarVisualUpgradeBladesSize::Start() {
    const Targets targets = ComputeTargets();
    if (engine::Transform* blades = m_bladesScale.Get()) blades->SetLocalScale(targets.blades);
    for (const auto& arm : m_arms)
        if (engine::Transform* live = arm.Get()) live->SetLocalScale(targets.arms);
    FollowArmPivot();
    if (engine::Transform* roller = m_roller.Get()) roller->SetLocalScale(targets.roller);
    // Repeated after the roller's own scaling, so that the pivots coincide at the end whatever
    // that scaling moved.
    FollowArmPivot();
}

void CarVisualUpgradeBladesSize::Update() {
    engine::Transform* rotator = m_bladesRotator.Get();
    if (!rotator) return;
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    const float speed = config ? config->bladesConfigParams.rotationSpeed : 0.0f;
    // The turn is about the rotator's local z axis: 100 degrees a second over 0.02 s adds 2
    // degrees. Without a config the speed is 0 and the blades stand still.
    rotator->SetLocalRotation(
        rotator->GetLocalRotation() *
        engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), engine::Vector3::forward));
}

void CarVisualUpgradeBladesSize::Upgrade() {
    const Targets targets = ComputeTargets();
    if (engine::Transform* blades = m_bladesScale.Get())
        engine::Tweens::ScaleLocal(blades, targets.blades, BLADES_SCALE_TIMER)
            .SetEase(engine::Ease::InOutSine);
    // The tweens can still be running when this component is gone, so their callbacks hold a
    // checked reference instead of a bare this.
    const engine::Ref<CarVisualUpgradeBladesSize> self(this);
    for (const auto& arm : m_arms) {
        engine::Transform* live = arm.Get();
        if (!live) continue;
        const auto follow = [self] {
            if (CarVisualUpgradeBladesSize* alive = self.Get()) alive->FollowArmPivot();
        };
        // Following on completion as well as on update settles the roller's pivot against the
        // arms' final scale.
        engine::Tweens::ScaleLocal(live, targets.arms, ARMS_SCALE_TIMER)
            .SetEase(engine::Ease::InOutSine)
            .OnUpdate(follow)
            .OnComplete(follow);
    }
    if (engine::Transform* roller = m_roller.Get())
        engine::Tweens::ScaleLocal(roller, targets.roller, ROLLER_SCALE_TIMER)
            .SetEase(engine::Ease::InOutSine);
}
