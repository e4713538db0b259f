#pragma once
#include <map>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "game/data/GameEnums.h"
#include "game/flow/UpgradeKeys.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"

class Car;
class FTUEDashLine;

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// Decides when the first-time guides start and end. Each guide is a line on the ground from the
// car to a target of the current stage: the new-base guide (after every gates-unlock sequence), the
// shop guide (while it was never completed and some upgrade is affordable) and the furnace guide
// (once per run, introduced by a camera tour, only while heads were never delivered and the guide
// never shown). A guide is active exactly while it has an entry, even when its line has gone.
class FTUEManager : public BNCore::MonoSingleton<FTUEManager> {
public:
    static constexpr float FTUE_FURNACE_INITIAL_DELAY = 1.0f;
    static constexpr float FTUE_FURNACE_SHOWING_DELAY = 1.0f;
    static constexpr const char* SHOP_STATION_FTUE_SHOWN = "shop_station_ftue_shown";
    static constexpr const char* FURNACE_STATION_FTUE_SHOWN = "furnace_station_ftue_shown";
    static constexpr const char* FURNACE_DEPOSIT_HEAD = "furnace_deposit_head";

    static void Reflect(engine::TypeInfo<FTUEManager>& t);

    // Starts the guide unless it is active.
    void TryEnableFTUE(GameEnums::FTUEType type);
    // Ends the guide if it is active, writing its saved flag (none for the new-base guide). For the
    // furnace it also stops a running furnace sequence, so its camera tour never resumes.
    void TryDisableFTUE(GameEnums::FTUEType type);
    bool IsActiveFTUE(GameEnums::FTUEType type) const;
    // The guide's line, or none (not active, or its line has gone).
    FTUEDashLine* GetDashLine(GameEnums::FTUEType type) const;
    void UpdateDashLineTarget(GameEnums::FTUEType type, engine::Transform* target);
    // Some of the nine upgrades is below its cap and its price is affordable in coins.
    bool CanUpgradeAnyItem() const;

protected:
    void Init() override;

private:
    void StartFurnaceSequence();
    void OnFurnaceShotReached();
    void OnFurnaceTourEnded();
    // Drops the furnace sequence's pending wait and camera callbacks.
    void StopFurnaceSequence();
    // Adds the guide's entry with a new line from the car to `target`; nothing (logged) without a
    // line template.
    void CreateLine(GameEnums::FTUEType type, engine::Transform* target, bool show);
    static Car* CurrentCar();

    engine::Ref<FTUEDashLine> m_ftueDashLineTemplate;
    std::map<GameEnums::FTUEType, engine::Ref<FTUEDashLine>> m_ftueDashLines;
    bool m_furnaceFTUE = false;
    // The running furnace sequence: its current wait, and a number its camera callbacks must still
    // match (stopping changes it, so a blend that ends later calls nothing).
    engine::RoutineHandle m_furnaceWait;
    int m_furnaceSequence = 0;
    std::string m_upgradesID[UpgradeKeys::COUNT];
};
