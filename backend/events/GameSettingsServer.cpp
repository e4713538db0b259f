/*
 * Fetches the settings document under this client's own request group and passes each outcome to
 * the delegate. A cached answer and a fresh one arrive through separate callbacks, so the delegate
 * can tell them apart.
 */
#include "backend/events/GameSettingsServer.h"

#include "backend/events/GameSettingsRequest.h"
#include "backend/response/ResponseObjectHandler.h"

namespace BNServer {

GameSettingsServer::GameSettingsServer(IDelegate* delegate)
    : BaseServer("BNServer.GameSettingsServer"), m_delegate(delegate) {}

void GameSettingsServer::GetGameSettings(int64_t cacheTimeOut) {
    using Self = GameSettingsServer;
    // OnSelf holds the client weakly, so a pending fetch does not keep it alive. On a client not
    // owned by a shared_ptr the weak pointer would be empty and none of these callbacks would run.
    GameSettingsRequest::RequestGameSettings(
        cacheTimeOut, GetRequestGroup(),
        OnSelf<Self, const BNCore::ServerError&>([](Self& self, const BNCore::ServerError&) {
            // A null delegate is accepted: the fetch still runs and its outcome is dropped.
            if (self.m_delegate) self.m_delegate->GetGameSettingsFail();
        }),
        OnSelf<Self, BNCore::ResponseObjectHandler*>([](Self& self, BNCore::ResponseObjectHandler* handler) {
            if (self.m_delegate)
                self.m_delegate->GetGameSettingsSuccess(ResponseObjectHandler::From(handler));
        }),
        OnSelf<Self, BNCore::ResponseObjectHandler*>([](Self& self, BNCore::ResponseObjectHandler* handler) {
            if (self.m_delegate) self.m_delegate->GetGameSettingsCache(ResponseObjectHandler::From(handler));
        }));
}

}  // namespace BNServer
