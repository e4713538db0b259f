#pragma once
#include <memory>

#include "framework/pool/Pool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

class ZombieCurrencyData;

namespace engine {
class Collider2D;
class Material;
class MeshRenderer;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

class EnemyCurrencyVisualPool;

// One head a killed zombie dropped: it rises, falls to rest on the ground and waits for the car. Its
// trigger (layer "World", tag "Currency") is what the car's trigger looks for. A head lives in its
// pool, lies in the world, flies to the trunk, sits on the trunk, flies into the furnace, and goes
// back to its pool.
class EnemyCurrencyVisual : public engine::Behaviour {
public:
    static constexpr float SPAWN_SCALE_TIMER = 0.1f;
    static constexpr float SPAWN_SCALE_OFFSET = 1.0f;
    static constexpr float SPAWN_PARABOLA_HEIGHT = 8.0f;
    static constexpr float SPAWN_PARABOLA_TIMER = 2.0f;
    static constexpr float SPAWN_PARABOLA_END_POS_OFFSET = 0.4f;
    static constexpr float SPAWN_ROTATION_TIMER = 2.0f;
    static constexpr float HALF_TIME = 0.5f;

    static void Reflect(engine::TypeInfo<EnemyCurrencyVisual>& t);

    // Remembers the pool (held weakly: it belongs to its controller), tints the head with the
    // currency's material (slot 0) and keeps the outline off.
    void Config(std::weak_ptr<EnemyCurrencyVisualPool> pool, std::shared_ptr<engine::Material> material);
    // Places the head at `position` and records it; a fresh drop rises and falls to rest, a head
    // restored from the saved record stays where it is put.
    void Spawn(std::shared_ptr<ZombieCurrencyData> data, engine::Vector3 position, bool fromSaveData);
    // Picked up: the drop stops (its scale-in runs on), the trigger goes off and the record entry
    // is no longer valid.
    void OnCurrencyCollected();
    // Put straight onto the trunk (a stack restored at start): collected, trigger off, no record.
    void ShowAsCollected(std::shared_ptr<ZombieCurrencyData> data);
    // Back into its pool (destroyed when the pool is gone).
    void Return();

    std::shared_ptr<ZombieCurrencyData> GetZombieCurrencyData() const { return m_zombieCurrencyData; }
    bool IsCollected() const { return m_isCollected; }
    // The head's place in the collectable record, -1 when no record took it.
    int GetSaveId() const { return m_saveId; }
    engine::Transform* GetModel() const { return m_model.Get(); }
    // The trunk's flight of this head; a new flight ends the one before, so two paths never pull
    // at one head.
    void SetFlight(engine::Tween flight);
    void KillFlight();

protected:
    void Awake() override;

private:
    void StartSettleRotation();
    void KillSpawnTweens();
    void OnLevelUnloaded();
    void SetColliderEnabled(bool enabled);

    std::weak_ptr<EnemyCurrencyVisualPool> m_pool;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    engine::Ref<engine::Transform> m_model;
    // Any outline component on the model; only ever switched off.
    engine::Ref<engine::Behaviour> m_meshOutline;
    std::shared_ptr<ZombieCurrencyData> m_zombieCurrencyData;
    engine::Tween m_spawnMovementTween;
    engine::Tween m_spawnRotationTween;
    engine::Tween m_spawnScaleTween;
    engine::Tween m_flight;
    engine::Ref<engine::Collider2D> m_collider2D;
    int m_saveId = -1;
    bool m_isCollected = false;
    engine::Subscription m_levelUnloaded;
};

// The pool of one head template; its own class so that the head can name it before Pool is complete.
class EnemyCurrencyVisualPool : public BNGameplay::Pool<EnemyCurrencyVisual> {
public:
    using Pool::Pool;
};
