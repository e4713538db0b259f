/*
 * Gives each event in GameplayEvents a named send function that forwards its argument to the
 * matching static event. The functions keep no state and add no checks, so a handler's work is
 * done by the time the send returns.
 */
#include "game/events/GameplayEvents.h"

#include <utility>

void GameplayEvents::SendLevelUnloadedEvent() {
    LevelUnloadedEvent.Send();
}
// The record arrives by value and is moved on, which hands over the caller's share of ownership
// without another reference count change. The pointer is not tested here.
void GameplayEvents::SendZombieKilledEvent(std::shared_ptr<ZombieData> zombie) {
    ZombieKilled.Send(std::move(zombie));
}
void GameplayEvents::SendZombieTargetAchievedEvent(std::shared_ptr<ZombieData> zombie) {
    ZombieTargetAchieved.Send(std::move(zombie));
}
void GameplayEvents::SendCampAreaEvent(bool entered) {
    CampArea.Send(entered);
}
void GameplayEvents::SendEnemyAreaEvent(bool entered) {
    EnemyArea.Send(entered);
}
void GameplayEvents::SendNotifyRemainingZombiesEvent(int32_t remaining) {
    NotifyRemainingZombies.Send(remaining);
}
void GameplayEvents::SendToggleVirtualJoystickUIEvent(bool touched) {
    ToggleVirtualJoystickUI.Send(touched);
}
void GameplayEvents::SendShopFTUEActiveEvent(bool active) {
    ShopFTUEActiveEvent.Send(active);
}
void GameplayEvents::SendCarIsFullEvent(bool full) {
    CarIsFullEvent.Send(full);
}
void GameplayEvents::SendCashUIEvent(engine::Vector3 spawnPos) {
    CashUI.Send(spawnPos);
}
void GameplayEvents::SendProgressBarEvent(float progress) {
    ProgressBar.Send(progress);
}
void GameplayEvents::SendLevelCompleteEvent() {
    LevelComplete.Send();
}
void GameplayEvents::SendStageCompleteEvent() {
    StageComplete.Send();
}
void GameplayEvents::SendGameOverEvent() {
    GameOver.Send();
}
// The event behind this one is named RestartedGame, so subscribers have to look for that name.
void GameplayEvents::SendRestartGameEvent() {
    RestartedGame.Send();
}
void GameplayEvents::SendGameStartedEvent() {
    GameStarted.Send();
}
void GameplayEvents::SendLevelGeneratedEvent() {
    LevelGeneratedEvent.Send();
}
