#pragma once
#include "core/facade/ProgressManagerAccess.h"
#include "core/facade/ServiceRef.h"
#include "core/facade/services/ILoadManager.h"

namespace BNCore {

// The load manager's registrations and the progress accessor. Without a load manager registering
// does nothing.
class GameCoreAccess {
public:
    // The progress manager is made with the accessor (it reads the saved level and stage then).
    GameCoreAccess(ServiceRef<ILoadManager> loadManager, ServiceRef<IProgressManager> progressManager);

    ProgressManagerAccess& ProgressManager() { return m_progressManagerAccess; }
    const ProgressManagerAccess& ProgressManager() const { return m_progressManagerAccess; }
    void RegisterObject(const void* objectReference);
    void UnregisterObject(const void* objectReference);
    ILoadManager* GetLoadManager() const { return m_loadManager.Get(); }

private:
    ServiceRef<ILoadManager> m_loadManager;
    ProgressManagerAccess m_progressManagerAccess;
};

}  // namespace BNCore
