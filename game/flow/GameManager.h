#pragma once
#include <memory>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "game/data/GameEnums.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"

namespace engine {
template <class T>
class TypeInfo;
}

class UpgradeData;
class ParticlePoolController;
class BulletPoolController;
class BombPoolController;
class EnemyCurrencyVisualPoolController;
class Car;
class CashUIPoolController;
class CollectableSaveController;

// The play's central manager: sets up the screens and the nine upgrades, asks the level manager for
// the current stage when it starts, starts play, and is the registry through which the play's pools
// and stores are found. Each pool or store writes itself into its slot when it is created; the slots
// hold handles, so one that is destroyed reads as none.
class GameManager : public BNCore::MonoSingleton<GameManager> {
public:
    // The currency id of cash.
    static constexpr const char* CASH_ID = "coin";

    static void Reflect(engine::TypeInfo<GameManager>& t);

    // The upgrade key of an upgrade type; every value outside 1 to 8 gives "upgrade_car_power".
    static std::string GetUpgradeID(GameEnums::UpgradeType type);

    // Bound to the start screen once it has faded out: shows the game screen, reports the stage as
    // started and raises GameStarted.
    void StartGame();
    // The new-base flow: reports the stage complete (which moves progress to the pre-loaded stage),
    // raises LevelComplete then StageComplete, drops the records of a level just left and saves.
    void StageComplete();
    // Reports a failed stage and raises GameOver; none of the play's own operations calls it.
    void GameOver();
    // Raises LevelUnloadedEvent; for scene bindings.
    void OnStageUnloaded();

    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    // The car made at set-up; none without a car template.
    Car* GetCar() const;

    // Registry slots.
    ParticlePoolController* GetParticlePoolController() const { return m_particlePoolController.Get(); }
    void SetParticlePoolController(engine::Ref<ParticlePoolController> pool) {
        m_particlePoolController = pool;
    }
    BulletPoolController* GetBulletPoolController() const { return m_bulletPoolController.Get(); }
    void SetBulletPoolController(engine::Ref<BulletPoolController> pool) { m_bulletPoolController = pool; }
    BombPoolController* GetBombPoolController() const { return m_bombPoolController.Get(); }
    void SetBombPoolController(engine::Ref<BombPoolController> pool) { m_bombPoolController = pool; }
    EnemyCurrencyVisualPoolController* GetEnemyCurrencyVisualPoolController() const {
        return m_enemyCurrencyVisualPoolController.Get();
    }
    void SetEnemyCurrencyVisualPoolController(engine::Ref<EnemyCurrencyVisualPoolController> pool) {
        m_enemyCurrencyVisualPoolController = pool;
    }
    CashUIPoolController* GetCashUIPoolController() const { return m_cashUIPoolController.Get(); }
    void SetCashUIPoolController(engine::Ref<CashUIPoolController> pool) { m_cashUIPoolController = pool; }
    CollectableSaveController* GetCollectableSaveController() const {
        return m_collectableSaveController.Get();
    }
    void SetCollectableSaveController(engine::Ref<CollectableSaveController> store) {
        m_collectableSaveController = store;
    }

protected:
    void Init() override;
    void Start() override;

private:
    void RegisterUpgrades();
    // The zombie record and the collectable record of a completed level, which nothing reads again.
    static void DeleteLevelRecords(int level);
    void CreateCar();

    engine::Ref<engine::Canvas> m_canvas;
    std::shared_ptr<UpgradeData> m_carPowerUpgradeData;
    std::shared_ptr<UpgradeData> m_carSpeedUpgradeData;
    std::shared_ptr<UpgradeData> m_carCapacityUpgradeData;
    std::shared_ptr<UpgradeData> m_bladesDamageUpgradeData;
    std::shared_ptr<UpgradeData> m_bladesRangeUpgradeData;
    std::shared_ptr<UpgradeData> m_gunDamageUpgradeData;
    std::shared_ptr<UpgradeData> m_gunCDUpgradeData;
    std::shared_ptr<UpgradeData> m_bombDamageUpgradeData;
    std::shared_ptr<UpgradeData> m_bombCDUpgradeData;
    engine::Ref<Car> m_carTemplate;
    engine::Ref<Car> m_car;

    engine::Ref<ParticlePoolController> m_particlePoolController;
    engine::Ref<BulletPoolController> m_bulletPoolController;
    engine::Ref<BombPoolController> m_bombPoolController;
    engine::Ref<EnemyCurrencyVisualPoolController> m_enemyCurrencyVisualPoolController;
    engine::Ref<CashUIPoolController> m_cashUIPoolController;
    engine::Ref<CollectableSaveController> m_collectableSaveController;
};
