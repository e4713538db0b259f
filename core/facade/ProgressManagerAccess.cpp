/*
 * Relays stage and level calls to the progress manager and keeps no progress itself. Arguments go
 * through unchanged, so a plain StartStage() hands the manager the default -1, which is its to
 * interpret.
 */
#include "core/facade/ProgressManagerAccess.h"

namespace BNCore {

ProgressManagerAccess::ProgressManagerAccess(ServiceRef<IProgressManager> progressManager) {
    StoreIfEmpty(m_progressManager, progressManager);
}

int ProgressManagerAccess::GetCurrentLevel() const {
    auto* manager = m_progressManager.Get();
    return manager ? manager->GetCurrentLevel() : 0;
}
int ProgressManagerAccess::GetCurrentStage() const {
    auto* manager = m_progressManager.Get();
    return manager ? manager->GetCurrentStage() : 0;
}
void ProgressManagerAccess::StartStage(int stageNumber) {
    if (auto* manager = m_progressManager.Get()) manager->StartStage(stageNumber);
}
// The manager is called only if it exists, and its answer is returned as it is. False therefore
// means either that the level is not complete or that nothing was recorded.
bool ProgressManagerAccess::CompleteStage(int levelSize, int score, int stageNumber) {
    auto* manager = m_progressManager.Get();
    return manager && manager->CompleteStage(levelSize, score, stageNumber);
}
void ProgressManagerAccess::FailStage(int score, int stageNumber) {
    if (auto* manager = m_progressManager.Get()) manager->FailStage(score, stageNumber);
}
void ProgressManagerAccess::OverrideLevel(int level) {
    if (auto* manager = m_progressManager.Get()) manager->OverrideLevel(level);
}
void ProgressManagerAccess::OverrideStage(int stage) {
    if (auto* manager = m_progressManager.Get()) manager->OverrideStage(stage);
}

}  // namespace BNCore
