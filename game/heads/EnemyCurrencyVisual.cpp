/*
 * Carries one dropped head through its uses and back to its pool. Config comes first, because it
 * hands over the pool that Return needs; then either Spawn places the head in the world and enters
 * it in the level's record, or ShowAsCollected marks it as taken without an entry. From there
 * m_saveId names the record entry to close at pickup, and m_isCollected keeps a level unload from
 * taking the head back. Return resets both for the next use.
 */
#include "game/heads/EnemyCurrencyVisual.h"

#include <utility>
#include <vector>

#include "game/data/ZombieCurrencyData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/heads/CollectableSaveController.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

// Looked up at each use; null without a game manager, so callers must cope with having no record.
CollectableSaveController* Record() {
    GameManager* manager = ExistingGameManager();
    return manager ? manager->GetCollectableSaveController() : nullptr;
}

}  // namespace

void EnemyCurrencyVisual::Reflect(engine::TypeInfo<EnemyCurrencyVisual>& t) {
    t.Field("m_meshRenderer", &EnemyCurrencyVisual::m_meshRenderer)
        .Field("m_model", &EnemyCurrencyVisual::m_model)
        .Field("m_meshOutline", &EnemyCurrencyVisual::m_meshOutline)
        .Field("m_collider2D", &EnemyCurrencyVisual::m_collider2D);
}

void EnemyCurrencyVisual::Awake() {
    // Subscribed once per object, not per drop, so the handler also runs for heads idle in the
    // pool and has to sort them out itself.
    m_levelUnloaded =
        GameplayEvents::LevelUnloadedEvent.Subscribe(GetLifeToken(), [this] { OnLevelUnloaded(); });
}

void EnemyCurrencyVisual::Config(std::weak_ptr<EnemyCurrencyVisualPool> pool,
                                 std::shared_ptr<engine::Material> material) {
    m_pool = std::move(pool);
    if (m_meshRenderer) {
        std::vector<std::shared_ptr<engine::Material>> materials = m_meshRenderer->GetSharedMaterials();
        // Slot 0 alone is replaced and the whole list written back, so further slots keep their
        // materials; an empty list first gets one slot to make index 0 valid.
        if (materials.empty()) materials.resize(1);
        materials[0] = std::move(material);
        m_meshRenderer->SetSharedMaterials(std::move(materials));
    }
    if (m_meshOutline) m_meshOutline->SetEnabled(false);
}

void EnemyCurrencyVisual::Spawn(std::shared_ptr<ZombieCurrencyData> data, engine::Vector3 position,
                                bool fromSaveData) {
    m_zombieCurrencyData = std::move(data);
    engine::Transform* transform = GetTransform();
    transform->SetPosition(position);
    transform->SetRotation(engine::Quaternion::identity);
    SetColliderEnabled(true);
    KillSpawnTweens();

    if (!fromSaveData) {
        // Each leg lasts 2.0 * 0.5 = 1 second. From z = 0 the head climbs to -8, as height runs
        // towards negative z, then falls to -0.4, a fixed level that does not depend on the
        // starting z.
        const float half = SPAWN_PARABOLA_TIMER * HALF_TIME;
        engine::GameObject* self = GetGameObject();
        engine::Tween rise = engine::Tweens::Move(
            transform, {position.x, position.y, position.z - SPAWN_PARABOLA_HEIGHT}, half);
        rise.SetEase(engine::Ease::OutSine);
        engine::Tween fall =
            engine::Tweens::Move(transform, {position.x, position.y, -SPAWN_PARABOLA_END_POS_OFFSET}, half);
        fall.SetEase(engine::Ease::InSine);
        engine::Sequence drop = engine::Tweens::CreateSequence();
        drop.Append(rise).Append(fall).SetLink(self);
        m_spawnMovementTween = drop;

        if (engine::Transform* model = m_model.Get()) {
            model->SetLocalScale(engine::Vector3::zero);
            m_spawnScaleTween = engine::Tweens::ScaleLocal(model, SPAWN_SCALE_OFFSET, SPAWN_SCALE_TIMER);
            m_spawnScaleTween.SetEase(engine::Ease::Linear).SetLink(self);
            // The tumble to a random orientation takes one second and the settling another, so the
            // spin ends about when the fall does. The callback holds a checked reference because
            // the head may be gone by then.
            const engine::Ref<EnemyCurrencyVisual> ref(this);
            m_spawnRotationTween = engine::Tweens::RotateLocalQuaternion(
                model, engine::Random::RotationUniform(), SPAWN_ROTATION_TIMER * HALF_TIME);
            m_spawnRotationTween.SetEase(engine::Ease::InOutSine).SetLink(self).OnComplete([ref] {
                if (ref) ref->StartSettleRotation();
            });
        }
    }

    // A fresh drop is recorded where it will rest: a start at z = 0 is stored as -0.4. A restored
    // head already carries its resting z, and taking 0.4 off again would shift it at every load.
    const float recordedZ = fromSaveData ? position.z : position.z - SPAWN_PARABOLA_END_POS_OFFSET;
    const std::string id = m_zombieCurrencyData ? m_zombieCurrencyData->id : std::string();
    CollectableSaveController* record = Record();
    m_saveId = record ? record->CollectableSpawned(id, {position.x, position.y, recordedZ}) : -1;
}

// Keeps the current z angle and turns x and y to zero, so (40, 200, 75) settles at (0, 0, 75). The
// new tween replaces the finished one in m_spawnRotationTween, so a pickup in this half stops it
// too.
void EnemyCurrencyVisual::StartSettleRotation() {
    engine::Transform* model = m_model.Get();
    if (!model) return;
    const float z = model->GetLocalEulerAngles().z;
    m_spawnRotationTween = engine::Tweens::RotateLocalQuaternion(
        model, engine::Quaternion::Euler(0.0f, 0.0f, z), SPAWN_ROTATION_TIMER * HALF_TIME);
    m_spawnRotationTween.SetEase(engine::Ease::InOutSine).SetLink(GetGameObject());
}

// The drop must stop here, or it would pull against a flight to the trunk. m_saveId may be -1,
// which the record ignores.
void EnemyCurrencyVisual::OnCurrencyCollected() {
    m_spawnMovementTween.Kill();
    m_spawnRotationTween.Kill();
    SetColliderEnabled(false);
    if (CollectableSaveController* record = Record()) record->CollectableCollected(m_saveId);
    m_isCollected = true;
}

void EnemyCurrencyVisual::ShowAsCollected(std::shared_ptr<ZombieCurrencyData> data) {
    m_zombieCurrencyData = std::move(data);
    KillSpawnTweens();
    SetColliderEnabled(false);
    m_saveId = -1;
    m_isCollected = true;
}

void EnemyCurrencyVisual::Return() {
    m_isCollected = false;
    // Its record entry belongs to the drop that is over; a reused head must not touch it.
    m_saveId = -1;
    // A pooled head is inactive but tweens run on inactive targets: nothing may move it in the pool.
    KillSpawnTweens();
    KillFlight();
    // A head taken back mid scale-in would come out of the pool shrunk.
    if (engine::Transform* model = m_model.Get()) model->SetLocalScale(engine::Vector3::one);
    if (const std::shared_ptr<EnemyCurrencyVisualPool> pool = m_pool.lock()) {
        pool->ReturnElement(this);
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}

void EnemyCurrencyVisual::SetFlight(engine::Tween flight) {
    // Handing in the flight already held must not kill it.
    if (m_flight != flight) m_flight.Kill();
    m_flight = flight;
}

void EnemyCurrencyVisual::KillFlight() {
    m_flight.Kill();
    m_flight = engine::Tween();
}

void EnemyCurrencyVisual::KillSpawnTweens() {
    m_spawnMovementTween.Kill();
    m_spawnRotationTween.Kill();
    m_spawnScaleTween.Kill();
}

void EnemyCurrencyVisual::OnLevelUnloaded() {
    // Only a head lying in the world goes back; one in its pool, on the trunk or in flight stays.
    if (!GetGameObject()->IsActiveInHierarchy() || m_isCollected) return;
    Return();
}

void EnemyCurrencyVisual::SetColliderEnabled(bool enabled) {
    if (m_collider2D) m_collider2D->SetEnabled(enabled);
}
