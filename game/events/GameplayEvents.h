#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/math/Vector3.h"

class ZombieData;

// The play's happenings, announced without senders and listeners knowing each other. A send calls
// the handlers registered when it began, in subscription order, on the caller's thread, and does
// nothing without subscribers. Each Subscribe is its own registration (subscribing twice means two
// calls per send); dropping the returned Subscription removes exactly that one. A component keeps
// its Subscription as a member, so a handler never outlives its owner.
class GameplayEvents {
public:
    // Handler shapes, shared with other hubs that announce the same kinds of happenings.
    using BasicDelegate = std::function<void()>;
    using BoolDelegate = std::function<void(bool boolean)>;
    using IntDelegate = std::function<void(int32_t integer)>;
    using FloatDelegate = std::function<void(float floatValue)>;
    using LongDelegate = std::function<void(int64_t longInteger)>;
    using StringDelegate = std::function<void(const std::string& text)>;
    using CashUIDelegate = std::function<void(engine::Vector3 spawnPos)>;
    // The killed zombie's type record.
    using ZombieDelegate = std::function<void(std::shared_ptr<ZombieData> zombie)>;

    // A stage was unloaded by the new-base flow; heads lying in the world go back to their pools.
    inline static engine::Event<> LevelUnloadedEvent;
    inline static engine::Event<std::shared_ptr<ZombieData>> ZombieKilled;
    inline static engine::Event<std::shared_ptr<ZombieData>> ZombieTargetAchieved;
    // True when the car entered the camp, false when it left it.
    inline static engine::Event<bool> CampArea;
    // True when the car entered the enemy area, false when it left it.
    inline static engine::Event<bool> EnemyArea;
    // Kills still needed before the end gates open.
    inline static engine::Event<int32_t> NotifyRemainingZombies;
    // True while the stick is touched.
    inline static engine::Event<bool> ToggleVirtualJoystickUI;
    inline static engine::Event<bool> ShopFTUEActiveEvent;
    inline static engine::Event<bool> CarIsFullEvent;
    // World position where a flying cash icon starts.
    inline static engine::Event<engine::Vector3> CashUI;
    // Kills divided by the level's kill target.
    inline static engine::Event<float> ProgressBar;
    inline static engine::Event<> LevelComplete;
    inline static engine::Event<> StageComplete;
    inline static engine::Event<> GameOver;
    inline static engine::Event<> RestartedGame;
    inline static engine::Event<> GameStarted;
    // The first stage's scenes have loaded.
    inline static engine::Event<> LevelGeneratedEvent;

    static void SendLevelUnloadedEvent();
    static void SendZombieKilledEvent(std::shared_ptr<ZombieData> zombie);
    static void SendZombieTargetAchievedEvent(std::shared_ptr<ZombieData> zombie);
    static void SendCampAreaEvent(bool entered);
    static void SendEnemyAreaEvent(bool entered);
    static void SendNotifyRemainingZombiesEvent(int32_t remaining);
    static void SendToggleVirtualJoystickUIEvent(bool touched);
    static void SendShopFTUEActiveEvent(bool active);
    static void SendCarIsFullEvent(bool full);
    static void SendCashUIEvent(engine::Vector3 spawnPos);
    static void SendProgressBarEvent(float progress);
    static void SendLevelCompleteEvent();
    static void SendStageCompleteEvent();
    static void SendGameOverEvent();
    static void SendRestartGameEvent();
    static void SendGameStartedEvent();
    static void SendLevelGeneratedEvent();
};
