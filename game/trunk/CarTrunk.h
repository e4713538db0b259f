#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

class CarCapacityText;
class CurrencyExchanger;
class EnemyCurrencyVisual;
class EnemyCurrencyVisualPoolController;

namespace engine {
class MeshRenderer;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The car's trunk. A head the car drives over is banked (one unit of its zombie type's currency)
// and flown onto the next free slot of a stack on the car; once the banked heads of every type
// reach the capacity upgrade the trunk is full, shows a flashing cube and a "full" text, and leaves
// heads lying. At the furnace the stack flies into the furnace head by head; each landing exchanges
// its unit for coins.
//
// The heads on the stack (and those still flying into the furnace) are saved as the list of their
// currency ids, "visual_data_stored", rewritten at every landing, so a run that ends in the middle
// of an unloading brings back exactly the heads not yet exchanged. Heads banked while every slot
// was taken have no place on the stack: they stay in the bank.
class CarTrunk : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr float HALF = 0.5f;
    static constexpr float DOUBLE = 2.0f;
    static constexpr float TIME_BETWEEN_HAPTICS = 0.1f;
    static constexpr float FULL_VISUAL_BUFFER = 0.3f;
    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr const char* VISUAL_DATA_STORED = "visual_data_stored";
    static constexpr const char* FURNACE_DEPOSIT_HEAD = "furnace_deposit_head";
    static constexpr const char* CAPACITY_UPGRADE = "upgrade_car_capacity";
    // More slots than this is an authoring slip (a cell size near zero), not a trunk.
    static constexpr int MAX_SLOTS = 10000;

    static void Reflect(engine::TypeInfo<CarTrunk>& t);

    // The car's trigger met a head.
    void TryStoreElement(EnemyCurrencyVisual* head);
    // Flies every stacked head to `unloadPoint`; `onFinished` runs after the last landing of each
    // zombie type.
    void UnloadVisuals(engine::Transform* unloadPoint, CurrencyExchanger* exchanger, Action onFinished);

    // Heads shown on the stack.
    int GetNumStoredItems() const;
    // Heads of every zombie type held in the bank.
    int GetTotalStoredInBank() const;
    bool IsBankFull() const;
    bool CanStoreElement() const { return GetNumStoredItems() < m_maxStorageValue; }
    bool IsStorageFull() const { return GetNumStoredItems() >= m_maxStorageValue; }
    int GetMaxStorageValue() const { return m_maxStorageValue; }
    // The local position of slot k; the trunk's origin for a slot the stack does not have.
    engine::Vector3 SlotPosition(int k) const;
    // Heads on their way into the furnace, not landed yet.
    int GetNumUnloadingItems() const { return static_cast<int>(m_unloadingVisuals.size()); }

protected:
    void Awake() override;
    void Start() override;

private:
    struct StoredVisuals {
        std::string id;
        std::vector<engine::Ref<EnemyCurrencyVisual>> heads;
    };
    struct UnloadingVisual {
        std::string id;
        engine::Ref<EnemyCurrencyVisual> head;
    };
    struct Landing {
        engine::Ref<EnemyCurrencyVisual> head;
        std::string id;
        bool lastOfType = false;
        engine::Ref<engine::Transform> point;
        engine::Vector3 end;
        engine::Ref<CurrencyExchanger> exchanger;
        Action onFinished;
    };

    void GenerateVisualPositions();
    void LoadStoredVisuals();
    void AddStored(const std::string& id, EnemyCurrencyVisual* head);
    void MoveToLocal(EnemyCurrencyVisual* head, engine::Vector3 start, engine::Vector3 end, bool canStore);
    void GiveFlightRotation(engine::Transform* head) const;
    engine::Tween& Spin(engine::Tween& flight, EnemyCurrencyVisual* head) const;
    void StartUnloadFlight(Landing landing);
    void OnUnloadLanding(const Landing& landing);
    void UnloadingPulse();
    // The heads not yet exchanged: those in flight to the furnace, then the stack.
    void WriteStoredList() const;
    void CheckIsFullAfterTransaction();
    void OnCarFull();
    void OnCarNotFull();
    void ScaleFullEffect();
    void SetCubeVisible(bool visible);
    engine::Routine Flash();
    void OnGameStarted();
    EnemyCurrencyVisualPoolController* Pools() const;

    engine::Vector2 m_trunkSize;
    float m_padding = 0.0f;
    float m_maxElementSize = 1.0f;
    int m_maxVisualHeight = 0;
    float m_movementArchHeight = 5.0f;
    float m_rotationSpeed = 300.0f;
    float m_randomStartVariation = 0.5f;
    float m_collectMoveTime = 1.0f;
    float m_maxTimeToUnloadEachCurrencyType = 1.0f;
    float m_minTimeToUnloadEachCurrencyType = 0.1f;
    float m_unloadMoveTime = 0.5f;
    engine::AnimationCurve m_unloadMovementCurve;
    engine::Ref<engine::Transform> m_fullCubeTransform;
    float m_flashSpeed = 1.0f;
    engine::Ref<CarCapacityText> m_carCapacityText;

    engine::Ref<engine::MeshRenderer> m_fullCubeMeshRenderer;
    engine::Color m_cubeStartColor;
    int m_baseColorId = -1;
    engine::RoutineHandle m_flashRoutine;
    bool m_flashRunning = false;
    bool m_shouldFlash = false;
    std::vector<std::vector<engine::Vector3>> m_generatedVisualPositions;
    std::vector<StoredVisuals> m_storedVisuals;
    std::vector<UnloadingVisual> m_unloadingVisuals;
    int m_maxStorageValue = 0;
    float m_lastHapticsTime = std::numeric_limits<float>::lowest();
    engine::Subscription m_gameStarted;
};
