#pragma once
#include <cstdint>

#include "backend/events/BaseServer.h"

namespace BNServer {

class ResponseObjectHandler;

// The remote settings endpoint's client; its delegate (the remote settings manager) hears the
// outcome of every fetch. Made with std::make_shared; the delegate must outlive it.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetGameSettingsSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetGameSettingsCache(ResponseObjectHandler* handler) = 0;
        virtual void GetGameSettingsFail() = 0;
    };

    explicit GameSettingsServer(IDelegate* delegate);

    // Fetches the document; a cached answer younger than `cacheTimeOut` ms answers at once.
    void GetGameSettings(int64_t cacheTimeOut);

private:
    IDelegate* m_delegate;
};

}  // namespace BNServer
