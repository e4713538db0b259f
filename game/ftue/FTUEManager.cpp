/*
 * Starts and ends the guides, keeping one map entry per active guide and saved flags for the shop
 * and furnace guides. Requests come in through TryEnableFTUE and TryDisableFTUE, the trunk's by
 * way of the handlers set in Init. The furnace guide is a chain: a wait, a move to the furnace
 * camera, a second wait, a move back, and then the line, created hidden at the start, is shown.
 * Each camera callback goes on only if the manager still exists and the sequence number has not
 * changed.
 */
#include "game/ftue/FTUEManager.h"

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/upgrades/UpgradeManager.h"
#include "framework/routines/CoroutineUtils.h"
#include "game/cameras/CameraManager.h"
#include "game/car/Car.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelGuideTargets.h"
#include "game/ftue/FTUEDashLine.h"
#include "game/trunk/TrunkGuides.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

namespace {

using GameEnums::FTUEType;

// Resolved at the moment of the call, so the target belongs to the level that is current then;
// null without a current level.
engine::Transform* Target(FTUEType type) {
    const LevelController* level = LevelGuideTargets::Current();
    if (!level) return nullptr;
    switch (type) {
        case FTUEType::END_LEVEL_GATES:
            return level->GetNewBaseTarget();
        case FTUEType::SHOP_STATION:
            return level->GetShopStationTarget();
        case FTUEType::FURNACE:
            return level->GetFurnaceTarget();
    }
    return nullptr;
}

}  // namespace

void FTUEManager::Reflect(engine::TypeInfo<FTUEManager>& t) {
    t.Field("m_ftueDashLineTemplate", &FTUEManager::m_ftueDashLineTemplate);
}

void FTUEManager::Init() {
    for (int i = 0; i < UpgradeKeys::COUNT; ++i)
        m_upgradesID[i] = GameManager::GetUpgradeID(static_cast<GameEnums::UpgradeType>(i));
    m_ftueDashLines.clear();
    // The trunk asks for its guides through its own hook, filled here.
    const engine::Ref<FTUEManager> self(this);
    // The handlers hold a reference instead of a bare pointer, so a call that comes after the
    // manager is gone does nothing.
    TrunkGuides::SetHandlers(
        [self](FTUEType type) {
            if (FTUEManager* manager = self.Get()) manager->TryEnableFTUE(type);
        },
        [self](FTUEType type) {
            if (FTUEManager* manager = self.Get()) manager->TryDisableFTUE(type);
        });
}

Car* FTUEManager::CurrentCar() {
    return engine::World::Require().FindObjectOfType<Car>();
}

bool FTUEManager::IsActiveFTUE(FTUEType type) const {
    // Tests the entry and not the line: a guide whose line destroyed itself still blocks a second
    // start until TryDisableFTUE erases the entry.
    return m_ftueDashLines.count(type) > 0;
}

FTUEDashLine* FTUEManager::GetDashLine(FTUEType type) const {
    auto found = m_ftueDashLines.find(type);
    return found == m_ftueDashLines.end() ? nullptr : found->second.Get();
}

void FTUEManager::TryEnableFTUE(FTUEType type) {
    if (IsActiveFTUE(type)) return;
    switch (type) {
        case FTUEType::END_LEVEL_GATES:
            // No saved flag is consulted, so this guide can start again after it has ended.
            CreateLine(type, Target(type), true);
            break;
        case FTUEType::SHOP_STATION:
            // When nothing is affordable no entry is made, so a later request is judged afresh.
            if (!Brenlo::GetBool(SHOP_STATION_FTUE_SHOWN, false) && CanUpgradeAnyItem())
                CreateLine(type, Target(type), true);
            break;
        case FTUEType::FURNACE:
            StartFurnaceSequence();
            break;
    }
}

void FTUEManager::TryDisableFTUE(FTUEType type) {
    // Must come before the entry check: the sequence can be running without an entry, as when the
    // line template is missing.
    if (type == FTUEType::FURNACE) StopFurnaceSequence();
    auto found = m_ftueDashLines.find(type);
    if (found == m_ftueDashLines.end()) return;
    // Reached only for a guide with an entry, so a request to end an inactive guide marks nothing
    // as shown.
    if (type == FTUEType::FURNACE) Brenlo::SetBool(FURNACE_STATION_FTUE_SHOWN, true);
    if (type == FTUEType::SHOP_STATION) Brenlo::SetBool(SHOP_STATION_FTUE_SHOWN, true);
    // Copied first, because the erase destroys the map's own reference and invalidates `found`.
    const engine::Ref<FTUEDashLine> line = found->second;
    m_ftueDashLines.erase(found);
    if (FTUEDashLine* live = line.Get()) live->Destroy();
}

void FTUEManager::UpdateDashLineTarget(FTUEType type, engine::Transform* target) {
    if (FTUEDashLine* line = GetDashLine(type)) line->SetTarget(target);
}

bool FTUEManager::CanUpgradeAnyItem() const {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    if (!upgrades || !bank) return false;
    for (const std::string& key : m_upgradesID) {
        // An upgrade that was never registered has no price to pay (it answers 0).
        if (!upgrades->IsRegistered(key) || upgrades->IsAtLevelCap(key)) continue;
        // One affordable upgrade is enough, and prices are compared singly, not summed: with 50
        // coins, costs of 80 and 40 give true.
        if (bank->CanAfford(upgrades->GetCost(key), GameManager::CASH_ID)) return true;
    }
    return false;
}

void FTUEManager::CreateLine(FTUEType type, engine::Transform* target, bool show) {
    const FTUEDashLine* lineTemplate = m_ftueDashLineTemplate.Get();
    if (!lineTemplate) {
        engine::Log::Warning("FTUEManager: no line template; the guide is not shown");
        return;
    }
    Car* car = CurrentCar();
    FTUEDashLine* line = engine::Instantiate(lineTemplate);
    if (!line) return;
    m_ftueDashLines[type] = line;
    // Without a car or a target the line finds an end missing and removes itself; the guide stays
    // active, as for a target that goes later.
    line->Config(car ? car->GetTransform() : nullptr, target, show);
}

void FTUEManager::StartFurnaceSequence() {
    // Set before the saved flags are read and not cleared afterwards, so a manager considers the
    // sequence only once, even if it then decides against it.
    if (m_furnaceFTUE) return;
    m_furnaceFTUE = true;
    if (Brenlo::GetBool(FURNACE_STATION_FTUE_SHOWN, false) || Brenlo::GetBool(FURNACE_DEPOSIT_HEAD, false))
        return;
    if (Car* car = CurrentCar()) car->StartedCinematic();
    const engine::Ref<FTUEManager> self(this);
    // Each start takes a new number. Counting from 0, the first sequence runs as 1; a stop makes
    // the number 2, and callbacks that captured 1 no longer match.
    const int sequence = ++m_furnaceSequence;
    m_furnaceWait =
        StartCoroutine(BNGameplay::CoroutineUtils::Delay(FTUE_FURNACE_INITIAL_DELAY, [self, sequence] {
            CameraManager* cameras = self ? CameraManager::Instance() : nullptr;
            if (!cameras) return;
            cameras->ActivateCamera(GameEnums::CameraType::FURNACE, [self, sequence] {
                FTUEManager* manager = self.Get();
                if (manager && manager->m_furnaceSequence == sequence) manager->OnFurnaceShotReached();
            });
        }));
    // Created hidden while the tour runs, so the guide already counts as active and can be ended;
    // OnFurnaceTourEnded reveals the line.
    CreateLine(FTUEType::FURNACE, Target(FTUEType::FURNACE), false);
}

void FTUEManager::OnFurnaceShotReached() {
    // Marked as shown at the furnace shot and not at the end of the tour, so a tour cut short from
    // here on still counts.
    Brenlo::SetBool(FURNACE_STATION_FTUE_SHOWN, true);
    const engine::Ref<FTUEManager> self(this);
    // Reads the number without raising it: this is the second half of the same sequence, and one
    // stop has to cover both halves.
    const int sequence = m_furnaceSequence;
    m_furnaceWait =
        StartCoroutine(BNGameplay::CoroutineUtils::Delay(FTUE_FURNACE_SHOWING_DELAY, [self, sequence] {
            CameraManager* cameras = self ? CameraManager::Instance() : nullptr;
            if (!cameras) return;
            cameras->ActivateCamera(GameEnums::CameraType::FOLLOW_ENEMIES, [self, sequence] {
                FTUEManager* manager = self.Get();
                if (manager && manager->m_furnaceSequence == sequence) manager->OnFurnaceTourEnded();
            });
        }));
}

void FTUEManager::StopFurnaceSequence() {
    if (m_furnaceWait.IsValid()) StopCoroutine(m_furnaceWait);
    m_furnaceWait = {};
    // Stopping the coroutine ends only the wait. A camera callback already handed out can still
    // arrive, and the new number makes it do nothing.
    ++m_furnaceSequence;
}

void FTUEManager::OnFurnaceTourEnded() {
    if (Car* car = CurrentCar()) car->FinishedCinematic();
    // The guide may have ended during the tour (the trunk started unloading): nothing to show then.
    if (FTUEDashLine* line = GetDashLine(FTUEType::FURNACE)) line->ToggleActive(true);
}
