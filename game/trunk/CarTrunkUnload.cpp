// Unloading into the furnace and restoring the stack at the next start.
#include <algorithm>
#include <utility>

#include "core/brenlo/Brenlo.h"
#include "core/haptics/HapticType.h"
#include "game/data/GameEnums.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/stations/CurrencyExchanger.h"
#include "game/trunk/CarTrunk.h"
#include "game/trunk/TrunkGuides.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Random.h"
#include "platform/tween/Tweens.h"

// Moves every head from the stack to the unloading list at once and schedules the flights one
// after another. The stack is empty on return, so new pickups start again at slot 0 while the old
// heads are still leaving. The saved list is not touched here and keeps naming these heads until
// they land.
void CarTrunk::UnloadVisuals(engine::Transform* unloadPoint, CurrencyExchanger* exchanger,
                             Action onFinished) {
    if (!unloadPoint) {
        engine::Log::Error("CarTrunk: unloading needs a point to fly the heads to; nothing is unloaded");
        return;
    }
    const engine::Vector3 end = unloadPoint->GetPosition();
    const engine::Ref<CarTrunk> trunk(this);
    for (StoredVisuals& type : m_storedVisuals) {
        // References to vanished heads are dropped first, so that n counts live heads and index n
        // - 1 really is the last one. A type with none left schedules nothing and gets no
        // completion.
        std::erase_if(type.heads, [](const engine::Ref<EnemyCurrencyVisual>& head) { return !head; });
        const int n = static_cast<int>(type.heads.size());
        if (n == 0) continue;
        // The shorter gap wins. With the defaults of 1.0 and 0.1, 5 heads leave 0.1 seconds apart,
        // while 20 heads leave 0.05 apart and the last starts after 0.95 seconds. The index
        // restarts for each type, so the types leave side by side.
        const float spacing = std::min(m_maxTimeToUnloadEachCurrencyType / static_cast<float>(n),
                                       m_minTimeToUnloadEachCurrencyType);
        for (int index = 0; index < n; ++index) {
            // Taken from the back, so the head of this type stacked last leaves first.
            const engine::Ref<EnemyCurrencyVisual> head = type.heads.back();
            type.heads.pop_back();
            m_unloadingVisuals.push_back({type.id, head});
            Landing landing{head, type.id, index == n - 1, unloadPoint, end, exchanger, onFinished};
            engine::Tweens::DelayedCall(std::max(0.0f, static_cast<float>(index) * spacing), [trunk,
                                                                                              landing] {
                // The trunk or the head may be gone when the delay ends, and StartUnloadFlight
                // uses the head without testing it.
                if (trunk && landing.head) trunk->StartUnloadFlight(landing);
            }).SetLink(head->GetGameObject());
        }
    }
    m_storedVisuals.clear();
    TrunkGuides::TryDisableFTUE(GameEnums::FTUEType::FURNACE);
    // Called directly instead of through the fullness check, because the units leave the bank only
    // as the heads land and the bank may still be full now.
    OnCarNotFull();
}

void CarTrunk::StartUnloadFlight(Landing landing) {
    EnemyCurrencyVisual* head = landing.head.Get();
    engine::Transform* transform = head->GetTransform();
    // The head changes parent so that the car no longer carries it along. The path is in world
    // space and ends where the unload point was when the unloading began.
    if (landing.point) transform->SetParent(landing.point.Get(), true);
    GiveFlightRotation(transform);
    const engine::Vector3 r = engine::Random::InsideUnitSphere();
    const engine::Vector3 start = transform->GetPosition();
    const engine::Vector3 end = landing.end;
    // Unlike the pickup, this arch bends toward negative z: from a start z of 2 with an arch of 5
    // the middle lies at -3. The random offset spreads the paths in x and y.
    const engine::Vector3 mid(start.x + (end.x - start.x) * HALF + r.x,
                              start.y + (end.y - start.y) * HALF + r.y, start.z - m_movementArchHeight);
    engine::Tween flight = engine::Tweens::Path(transform, {start, mid, end},
                                                std::max(0.0f, m_unloadMoveTime), engine::PathSpace::World);
    // A curve without keys is not applied, and the tween keeps its own easing.
    if (m_unloadMovementCurve.Length() > 0) flight.SetEase(m_unloadMovementCurve);
    const engine::Ref<CarTrunk> trunk(this);
    Spin(flight, head).SetLink(head->GetGameObject()).OnComplete([trunk, landing] {
        if (trunk) {
            // If the trunk is gone, the head is only returned: nothing is exchanged, so its unit
            // stays in the bank and its id in the saved list.
            trunk->OnUnloadLanding(landing);
        } else if (landing.head) {
            landing.head->Return();
        }
    });
    head->SetFlight(flight);
}

void CarTrunk::OnUnloadLanding(const Landing& landing) {
    UnloadingPulse();
    if (landing.exchanger) landing.exchanger->ExchangeWithVisuals(landing.id);
    const auto landed =
        std::find_if(m_unloadingVisuals.begin(), m_unloadingVisuals.end(),
                     [&](const UnloadingVisual& entry) { return entry.head == landing.head; });
    if (landed != m_unloadingVisuals.end()) m_unloadingVisuals.erase(landed);
    // The exchange above took this head's unit and paid its coins; the saved trunk now holds exactly
    // the heads not yet exchanged.
    WriteStoredList();
    // Runs once per zombie type, so a stack of two types normally reaches this block twice.
    if (landing.lastOfType) {
        if (landing.onFinished) landing.onFinished();
        if (landing.exchanger) landing.exchanger->OnCurrencyExchangeComplete();
        Brenlo::SetBool(FURNACE_DEPOSIT_HEAD, true);
        TrunkGuides::TryEnableFTUE(GameEnums::FTUEType::SHOP_STATION);
    }
    if (landing.head) landing.head->Return();
}

void CarTrunk::UnloadingPulse() {
    const float now = static_cast<float>(engine::Time::time());
    // Limits the haptics across all types: landings at 0, 0.04, 0.08 and 0.12 seconds pulse at 0
    // and 0.12. The last time starts at the lowest float, so the first landing passes.
    if (now - m_lastHapticsTime < TIME_BETWEEN_HAPTICS) return;
    Brenlo::TriggerHaptics(BNHaptics::HapticType::MEDIUM);
    m_lastHapticsTime = now;
}

void CarTrunk::WriteStoredList() const {
    std::vector<std::string> ids;
    for (const UnloadingVisual& entry : m_unloadingVisuals) ids.push_back(entry.id);
    for (const StoredVisuals& type : m_storedVisuals)
        for (size_t i = 0; i < type.heads.size(); ++i) ids.push_back(type.id);
    Brenlo::SetList(VISUAL_DATA_STORED, ids);
}

// Rebuilds only what is seen: these heads were banked when they were picked up, so the bank is
// left alone. Heads are placed straight into their slots without a flight.
void CarTrunk::LoadStoredVisuals() {
    const std::vector<std::string> saved = Brenlo::GetList<std::string>(VISUAL_DATA_STORED);
    EnemyCurrencyVisualPoolController* pools = Pools();
    if (!pools && !saved.empty()) {
        engine::Log::Warning("CarTrunk: no head pools; the saved stack is not shown");
    }
    for (const std::string& id : saved) {
        if (!pools || GetNumStoredItems() >= m_maxStorageValue) break;
        EnemyCurrencyVisual* head = pools->Get(id);
        if (!head) continue;  // a currency the game no longer knows
        engine::Transform* transform = head->GetTransform();
        // The slot comes from the count of heads placed so far, not from the position in the list,
        // so a skipped id leaves no gap in the stack.
        const int slot = GetNumStoredItems();
        transform->SetParent(GetTransform(), false);
        transform->SetLocalPosition(SlotPosition(slot));
        transform->SetLocalRotation(engine::Random::RotationUniform());
        head->ShowAsCollected(pools->GetDataFromID(id));
        AddStored(id, head);
    }
    if (!saved.empty()) ScaleFullEffect();
    CheckIsFullAfterTransaction();
}
