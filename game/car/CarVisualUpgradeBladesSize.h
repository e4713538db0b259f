#pragma once
#include <vector>

#include "game/car/CarVisualUpgrade.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

// Spins the blades and grows the blades (their reach), their arms and the roller with the upgrade.
class CarVisualUpgradeBladesSize : public CarVisualUpgrade {
public:
    static constexpr float BLADES_SCALE_TIMER = 0.25f;
    static constexpr float ARMS_SCALE_TIMER = 0.25f;
    static constexpr float ARMS_MIN_SIZE = 1.0f;
    static constexpr float ARMS_INCREASE_FACTOR = 0.025f;
    static constexpr float ROLLER_SCALE_TIMER = 0.25f;
    static constexpr float ROLLER_MIN_SIZE = 1.0f;
    static constexpr float ROLLER_INCREASE_FACTOR = 0.02f;

    static void Reflect(engine::TypeInfo<CarVisualUpgradeBladesSize>& t);

    // The arms' and roller's scale factors at a level: 1 at level 0 and below.
    static float ArmsFactor(int level);
    static float RollerFactor(int level);

protected:
    void Start() override;
    void Update() override;
    void Upgrade() override;

private:
    struct Targets {
        engine::Vector3 blades;
        engine::Vector3 arms;
        engine::Vector3 roller;
    };
    Targets ComputeTargets() const;
    void FollowArmPivot();

    std::vector<engine::Ref<engine::Transform>> m_arms;
    engine::Ref<engine::Transform> m_bladesScale;
    engine::Ref<engine::Transform> m_bladesRotator;
    engine::Ref<engine::Transform> m_roller;
    engine::Ref<engine::Transform> m_armPivot;
    engine::Ref<engine::Transform> m_rollerPivot;
};
