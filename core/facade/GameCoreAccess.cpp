/*
 * Forwards object registrations to the load manager and builds the progress accessor beside it.
 */
#include "core/facade/GameCoreAccess.h"

#include <utility>

namespace BNCore {

// ProgressManagerAccess has no default constructor, so it must be built in the initialiser list;
// progressManager is moved from there and must not be read in the body.
GameCoreAccess::GameCoreAccess(ServiceRef<ILoadManager> loadManager,
                               ServiceRef<IProgressManager> progressManager)
    : m_progressManagerAccess(std::move(progressManager)) {
    StoreIfEmpty(m_loadManager, loadManager);
}

void GameCoreAccess::RegisterObject(const void* objectReference) {
    if (auto* manager = m_loadManager.Get()) manager->RegisterObject(objectReference);
}

void GameCoreAccess::UnregisterObject(const void* objectReference) {
    if (auto* manager = m_loadManager.Get()) manager->UnregisterObject(objectReference);
}

}  // namespace BNCore
