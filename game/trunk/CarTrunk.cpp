/*
 * Banks the heads the car picks up, stacks them on the car and shows when the trunk is full. Two
 * limits apply side by side: the bank's holdings against the capacity upgrade decide fullness,
 * while the number of generated slots decides only whether a head gets a place on the stack. A
 * pickup is banked, sent on its flight, recorded and saved, and then fullness is checked again.
 * That check switches the cube, the text and the flashing together.
 */
#include "game/trunk/CarTrunk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/data/GameEnums.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/pools/GameManagerSlots.h"
#include "game/trunk/CarCapacityText.h"
#include "game/trunk/TrunkGuides.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/tween/Tweens.h"

void CarTrunk::Reflect(engine::TypeInfo<CarTrunk>& t) {
    t.Field("m_trunkSize", &CarTrunk::m_trunkSize)
        .Field("m_padding", &CarTrunk::m_padding)
        .Field("m_maxElementSize", &CarTrunk::m_maxElementSize)
        .Field("m_maxVisualHeight", &CarTrunk::m_maxVisualHeight)
        .Field("m_movementArchHeight", &CarTrunk::m_movementArchHeight)
        .Field("m_rotationSpeed", &CarTrunk::m_rotationSpeed)
        .Field("m_randomStartVariation", &CarTrunk::m_randomStartVariation)
        .Field("m_collectMoveTime", &CarTrunk::m_collectMoveTime)
        .Field("m_maxTimeToUnloadEachCurrencyType", &CarTrunk::m_maxTimeToUnloadEachCurrencyType)
        .Field("m_minTimeToUnloadEachCurrencyType", &CarTrunk::m_minTimeToUnloadEachCurrencyType)
        .Field("m_unloadMoveTime", &CarTrunk::m_unloadMoveTime)
        .Field("m_unloadMovementCurve", &CarTrunk::m_unloadMovementCurve)
        .Field("m_fullCubeTransform", &CarTrunk::m_fullCubeTransform)
        .Field("m_flashSpeed", &CarTrunk::m_flashSpeed)
        .Field("m_carCapacityText", &CarTrunk::m_carCapacityText);
}

void CarTrunk::Awake() {
    m_baseColorId = engine::Shader::PropertyToID(BASE_COLOR);
    m_gameStarted = GameplayEvents::GameStarted.Subscribe(GetLifeToken(), [this] { OnGameStarted(); });
}

void CarTrunk::Start() {
    // The cube's colour is read before anything can start the flashing, because Flash fades from
    // this stored colour.
    if (m_fullCubeTransform) {
        m_fullCubeMeshRenderer = m_fullCubeTransform->GetGameObject()->GetComponent<engine::MeshRenderer>();
        if (m_fullCubeMeshRenderer) {
            if (std::shared_ptr<engine::Material> material = m_fullCubeMeshRenderer->GetMaterial())
                m_cubeStartColor = material->GetColor(m_baseColorId);
        }
    }
    // The slots must exist before the saved stack is loaded: with a maximum of 0 the loading stops
    // at its first head.
    GenerateVisualPositions();
    LoadStoredVisuals();
    CheckIsFullAfterTransaction();
}

void CarTrunk::OnGameStarted() {
    if (IsBankFull()) TrunkGuides::TryEnableFTUE(GameEnums::FTUEType::FURNACE);
    TrunkGuides::TryEnableFTUE(GameEnums::FTUEType::SHOP_STATION);
}

EnemyCurrencyVisualPoolController* CarTrunk::Pools() const {
    GameManager* manager = ExistingGameManager();
    return manager ? manager->GetEnemyCurrencyVisualPoolController() : nullptr;
}

// ---------------------------------------------------------------- fill and slots

int CarTrunk::GetNumStoredItems() const {
    // Counts entries without testing the references, so a head whose object has gone still takes
    // up a slot until the next unloading.
    int count = 0;
    for (const StoredVisuals& type : m_storedVisuals) count += static_cast<int>(type.heads.size());
    return count;
}

int CarTrunk::GetTotalStoredInBank() const {
    EnemyCurrencyVisualPoolController* pools = Pools();
    BaseBank* bank = BaseBank::Instance();
    if (!pools || !bank) return 0;
    // The sum is kept in 64 bits and clamped at the end, so large balances cannot wrap around to a
    // small or negative count.
    int64_t total = 0;
    for (const std::string& id : pools->GetAllActiveCurrencyIDs()) total += bank->Money(id);
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

bool CarTrunk::IsBankFull() const {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    // Without an upgrade manager the capacity is 0, so even an empty bank counts as full and no
    // head is taken. A capacity of 12.4 is rounded to 12 heads.
    const float capacity = upgrades ? upgrades->GetValue(CAPACITY_UPGRADE) : 0.0f;
    return GetTotalStoredInBank() >= engine::Mathf::RoundToInt(capacity);
}

void CarTrunk::GenerateVisualPositions() {
    // The old slots and the maximum are cleared first, so every early return below leaves a trunk
    // without slots. Such a trunk can still bank heads but stacks none.
    m_generatedVisualPositions.clear();
    m_maxStorageValue = 0;
    if (m_maxVisualHeight <= 0) return;
    if (!(m_maxElementSize > 0.0f) || !std::isfinite(m_maxElementSize)) {
        engine::Log::Error("CarTrunk '" + GetGameObject()->GetName() +
                           "': the cell size must be a positive number; the trunk has no slots");
        return;
    }
    // Counts the cells on each side of the centre one, so a row has an odd number of slots. A size
    // of 5 with cells of 1 gives 2.5, floored to 2, and columns -2 to 2; a size of 3 gives 1 and
    // three slots. One layer then has 5 * 3 = 15 slots.
    const int hx = std::max(0, engine::Mathf::FloorToInt(m_trunkSize.x / m_maxElementSize * HALF));
    const int hy = std::max(0, engine::Mathf::FloorToInt(m_trunkSize.y / m_maxElementSize * HALF));
    const int64_t perLayer = (2 * int64_t{hx} + 1) * (2 * int64_t{hy} + 1);
    if (perLayer * m_maxVisualHeight > MAX_SLOTS) {
        engine::Log::Error("CarTrunk '" + GetGameObject()->GetName() +
                           "': " + std::to_string(perLayer * m_maxVisualHeight) + " slots is more than " +
                           std::to_string(MAX_SLOTS) + "; the trunk has no slots");
        return;
    }
    // The padding is taken off the step, so neighbours move closer together. With cells of 1 and a
    // padding of 0.1 the step is 0.9: the first layer lies at height 0.5 and the second at 1.4.
    // The y of the trunk size runs along local z.
    const float step = m_maxElementSize - m_padding;
    for (int layer = 0; layer < m_maxVisualHeight; ++layer) {
        std::vector<engine::Vector3>& slots = m_generatedVisualPositions.emplace_back();
        for (int i = -hx; i <= hx; ++i)
            for (int j = -hy; j <= hy; ++j)
                slots.emplace_back(step * static_cast<float>(i),
                                   m_maxElementSize * HALF + step * static_cast<float>(layer),
                                   step * static_cast<float>(j));
    }
    m_maxStorageValue = static_cast<int>(perLayer) * m_maxVisualHeight;
}

// Slots are numbered through the layers from the bottom up. With 15 slots per layer, k = 17 skips
// the first layer and becomes index 2 of the second.
engine::Vector3 CarTrunk::SlotPosition(int k) const {
    if (k < 0) return engine::Vector3::zero;
    for (const std::vector<engine::Vector3>& layer : m_generatedVisualPositions) {
        if (k < static_cast<int>(layer.size())) return layer[static_cast<size_t>(k)];
        k -= static_cast<int>(layer.size());
    }
    return engine::Vector3::zero;
}

// ---------------------------------------------------------------- storing

void CarTrunk::TryStoreElement(EnemyCurrencyVisual* head) {
    if (!head || head->IsCollected()) return;
    // Fullness is tested before banking and again at the end. With a capacity of 10 and 9 heads
    // banked, the tenth is accepted here and the closing check then reports the trunk as full.
    if (IsBankFull()) {
        TrunkGuides::TryEnableFTUE(GameEnums::FTUEType::FURNACE);
        return;
    }
    const std::shared_ptr<ZombieCurrencyData> data = head->GetZombieCurrencyData();
    if (!data) return;
    BaseBank* bank = BaseBank::Instance();
    if (!bank) {
        // Stacking a head that was never banked would show what the furnace cannot exchange.
        engine::Log::Error("CarTrunk: no bank; the head is left lying");
        return;
    }
    bank->AddMoney(1, std::optional<std::string>("none"), "collect", data->id);

    engine::Transform* headTransform = head->GetTransform();
    // The head is parented before its local position is read, so the start and the slot are both
    // in the trunk's space and the flight moves along with the car.
    headTransform->SetParent(GetTransform(), true);
    const engine::Vector3 start = headTransform->GetLocalPosition();
    // The count is taken before this head is added, so it is also the index of the next free slot:
    // with 3 heads stacked, the new one flies to slot 3.
    const int stored = GetNumStoredItems();
    const bool canStore = stored < m_maxStorageValue;
    const engine::Vector3 end = SlotPosition(stored);
    head->OnCurrencyCollected();
    MoveToLocal(head, start, end, canStore);
    if (canStore) {
        AddStored(data->id, head);
        // The id is appended to the saved list instead of rebuilding it from the stack, which
        // keeps the entries of heads still flying into the furnace. A head without a slot is not
        // saved here.
        std::vector<std::string> saved = Brenlo::GetList<std::string>(VISUAL_DATA_STORED);
        saved.push_back(data->id);
        Brenlo::SetList(VISUAL_DATA_STORED, saved);
        ScaleFullEffect();
    }
    CheckIsFullAfterTransaction();
}

// Heads are grouped by zombie type because unloading runs type by type. Slots follow the total
// count instead, so the types can be mixed on the visible stack.
void CarTrunk::AddStored(const std::string& id, EnemyCurrencyVisual* head) {
    for (StoredVisuals& type : m_storedVisuals) {
        if (type.id == id) {
            type.heads.emplace_back(head);
            return;
        }
    }
    m_storedVisuals.push_back({id, {engine::Ref<EnemyCurrencyVisual>(head)}});
}

void CarTrunk::GiveFlightRotation(engine::Transform* head) const {
    const engine::Vector3 trunk = GetTransform()->GetEulerAngles();
    const float z = engine::Random::RotationUniform().EulerAngles().z;
    head->SetEulerAngles({trunk.x, trunk.y, z});
}

// Adds a turn on each update and returns the same tween so that the caller can go on chaining. The
// speed is copied and the transform held by Ref, so the callback does not need the trunk. At a
// speed of 300 a frame of 0.02 seconds turns the head by 6.
engine::Tween& CarTrunk::Spin(engine::Tween& flight, EnemyCurrencyVisual* head) const {
    const engine::Ref<engine::Transform> spun(head->GetTransform());
    const float speed = m_rotationSpeed;
    return flight.OnUpdate([spun, speed] {
        if (spun) spun->Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime()}, true);
    });
}

void CarTrunk::MoveToLocal(EnemyCurrencyVisual* head, engine::Vector3 start, engine::Vector3 end,
                           bool canStore) {
    engine::Transform* transform = head->GetTransform();
    start += engine::Random::InsideUnitSphere() * m_randomStartVariation;
    transform->SetLocalPosition(start);
    GiveFlightRotation(transform);
    // The middle point lies halfway across but takes its height from the varied start, not from
    // the slot. A start height of 0.2 and an arch of 5 give 5.2, whatever the slot's height.
    const engine::Vector3 mid(start.x + (end.x - start.x) * HALF, start.y + m_movementArchHeight,
                              start.z + (end.z - start.z) * HALF);
    engine::Tween flight = engine::Tweens::Path(transform, {start, mid, end},
                                                std::max(0.0f, m_collectMoveTime), engine::PathSpace::Local);
    const engine::Ref<EnemyCurrencyVisual> ref(head);
    Spin(flight, head).SetLink(head->GetGameObject()).OnComplete([ref, canStore] {
        // A head banked without a slot has nowhere to sit.
        if (ref && !canStore) ref->Return();
    });
    head->SetFlight(flight);
}

// ---------------------------------------------------------------- fullness and the cube

void CarTrunk::CheckIsFullAfterTransaction() {
    if (IsBankFull()) {
        OnCarFull();
    } else {
        OnCarNotFull();
    }
}

void CarTrunk::OnCarFull() {
    SetCubeVisible(true);
    // Every pickup or load may come through here while the trunk is already full. This test keeps
    // the event, the text animation and the coroutine to one start per change.
    if (m_flashRunning) return;
    GameplayEvents::SendCarIsFullEvent(true);
    if (m_carCapacityText) m_carCapacityText->ShowCarFullText();
    // Must be set before the coroutine starts, because Flash ends as soon as it finds the flag
    // false.
    m_shouldFlash = true;
    m_flashRunning = true;
    m_flashRoutine = StartCoroutine(Flash());
}

void CarTrunk::OnCarNotFull() {
    // The event and the text's exit belong to a real change from full to not full. Hiding the cube
    // below happens in either case, which also covers a start with room left.
    if (m_flashRunning) {
        m_shouldFlash = false;
        GameplayEvents::SendCarIsFullEvent(false);
        if (m_carCapacityText) m_carCapacityText->HideCarFullText();
        StopCoroutine(m_flashRoutine);
        m_flashRoutine = engine::RoutineHandle();
        m_flashRunning = false;
    }
    SetCubeVisible(false);
}

void CarTrunk::SetCubeVisible(bool visible) {
    if (m_fullCubeTransform) m_fullCubeTransform->GetGameObject()->SetActive(visible);
}

engine::Routine CarTrunk::Flash() {
    const engine::Color start = m_cubeStartColor;
    engine::Color end = start;
    end.a = 0.0f;
    while (m_shouldFlash) {
        const float time = static_cast<float>(engine::Time::time());
        // Maps the sine from -1..1 to 0..1, with the flash speed as cycles per second. At speed 1,
        // a time of 0.25 gives 1 and a fully transparent cube, and 0.75 gives 0 and the starting
        // colour.
        const float pulse = (std::sin(m_flashSpeed * 2.0f * engine::Mathf::PI * time) + 1.0f) * HALF;
        if (m_fullCubeMeshRenderer) {
            if (std::shared_ptr<engine::Material> material = m_fullCubeMeshRenderer->GetMaterial())
                material->SetColor(m_baseColorId, engine::Color::Lerp(start, end, pulse));
        }
        co_await engine::NextFrame{};
    }
}

// Fits the cube to the current stack and puts the text at its top. It runs after a head was
// stacked or a saved stack was loaded, so the size is already right when the cube becomes visible.
void CarTrunk::ScaleFullEffect() {
    const bool cells = m_maxElementSize > 0.0f;
    const int a = cells ? engine::Mathf::RoundToInt(m_trunkSize.x / m_maxElementSize) : 0;
    const int b = cells ? engine::Mathf::RoundToInt(m_trunkSize.y / m_maxElementSize) : 0;
    const int64_t perLayer = int64_t{a} * b;
    // A layer of 0 cells would divide by zero and counts as one layer instead. With 15 cells per
    // layer, 14 heads give 1 layer, while 15 and 17 give 2.
    const int64_t layers = (perLayer == 0 ? 0 : GetNumStoredItems() / perLayer) + 1;
    // For 2 layers of cells of 1 with a padding of 0.1, this is 1 - 0.1 + 0.3 = 1.2.
    const float h = m_maxElementSize * static_cast<float>(layers) * HALF - m_padding + FULL_VISUAL_BUFFER;
    if (m_fullCubeTransform) {
        m_fullCubeTransform->SetLocalScale({DOUBLE * m_maxElementSize * m_trunkSize.x + FULL_VISUAL_BUFFER, h,
                                            DOUBLE * m_maxElementSize * m_trunkSize.y + FULL_VISUAL_BUFFER});
        // Half the height as offset keeps the base at the trunk's origin for a cube one unit high
        // with its pivot in the centre.
        m_fullCubeTransform->SetLocalPosition({0.0f, h * HALF, 0.0f});
    }
    if (m_carCapacityText) m_carCapacityText->PositionTextToStack({0.0f, h, 0.0f});
}
