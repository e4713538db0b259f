#pragma once

namespace BNCore {

class IClientABTestSystem;
class IDeviceSettingsManager;
class IServer;

// Makes sure the install has a backend player (created or fetched).
class IPlayerHandler {
public:
    virtual ~IPlayerHandler() = default;
    virtual void Initialise(IServer* server, IDeviceSettingsManager* deviceSettings,
                            IClientABTestSystem* clientABTestSystem) = 0;
};

}  // namespace BNCore
