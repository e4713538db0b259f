#pragma once
// Services that write what the boot and its fan-out ask of them into one journal, so a test can
// read the order across services.
#include <memory>
#include <string>
#include <vector>

#include "core/boot/BootFactories.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/facade/services/IAttributionManager.h"
#include "core/facade/services/IAudioManager.h"
#include "core/facade/services/IClientABTestSystem.h"
#include "core/facade/services/ICoreUI.h"
#include "core/facade/services/IDebugger.h"
#include "core/facade/services/IDeviceSettingsManager.h"
#include "core/facade/services/IGDPRManager.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "core/facade/services/IHapticsManager.h"
#include "core/facade/services/IIDFAManager.h"
#include "core/facade/services/IInputController.h"
#include "core/facade/services/ILoadManager.h"
#include "core/facade/services/ILocalPushNotification.h"
#include "core/facade/services/INetworkSettingsManager.h"
#include "core/facade/services/IPlayerHandler.h"
#include "core/facade/services/IProgressManager.h"
#include "core/facade/services/IServer.h"
#include "core/facade/services/IUseStatsManager.h"
#include "core/facade/services/IWebResourcesManager.h"

namespace boottest {

std::vector<std::string>& Journal();
// " [unsaved]" while the game's gameplay bucket holds changes not yet written, else "".
std::string SaveMark();
void Note(const std::string& entry);

struct ProbeOptions {
    bool forcedABTestMode = false;
    bool withDevice = true;
    bool deviceHoldsStorage = true;
};

// Registers a probe for every service the boot can make.
void RegisterProbes(BNCore::BootFactories& factories, const ProbeOptions& options = {});

}  // namespace boottest
