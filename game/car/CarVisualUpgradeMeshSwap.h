#pragma once
#include <functional>
#include <memory>

#include "game/car/CarVisualUpgrade.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class VisualUpgradeData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Replaces a part of the car by the model authored for the upgrade's level (the gun is mounted so).
class CarVisualUpgradeMeshSwap : public CarVisualUpgrade {
public:
    using SpawnAction = std::function<void()>;

    static void Reflect(engine::TypeInfo<CarVisualUpgradeMeshSwap>& t);

    // Called at the end of the frame in which a model was placed.
    void RegisterSpawnAction(SpawnAction action) { m_onSpawn = std::move(action); }
    engine::Transform* GetSpawnZone() const { return m_spawnZone.Get(); }

protected:
    void Start() override;
    void Upgrade() override;

private:
    void PlaceModel(const engine::GameObject* model, bool withEffect);
    engine::Routine CallSpawnActionAtEndOfFrame();

    std::shared_ptr<VisualUpgradeData> m_visualUpgradeData;
    engine::Ref<engine::Transform> m_spawnZone;
    SpawnAction m_onSpawn;
};
