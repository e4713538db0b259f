/*
 * Declares the request for the cross-promotion set-up and the client that asks for it. The request
 * side takes plain callbacks for error, success and cache, while the client's delegate has one
 * method for each of these outcomes.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/events/BaseServer.h"
#include "backend/requests/Request.h"
#include "core/facade/services/IServer.h"

namespace BNServer {

// Used here by pointer only, so this declaration is enough.
class ResponseObjectHandler;

// GET "xpromo/query": the cross-promotion set-up for this SDK version.
class XPromoRequest {
public:
    static constexpr const char* ENDPOINT = "xpromo/query";

    static std::shared_ptr<Request> Build(const std::string& sdkVersion);
    static std::optional<std::string> RequestXPromo(const std::string& sdkVersion, const std::string& groupId,
                                                    BNCore::IServer::ErrorCallback error,
                                                    BNCore::IServer::ResponseCallback success,
                                                    BNCore::IServer::ResponseCallback cache);
};

// The cross-promotion endpoint's client. Made with std::make_shared; the delegate must outlive it.
class XPromoServer : public BaseServer {
public:
    // An implementer must override all three calls to be usable. The failure call has no argument,
    // so it brings no detail of what went wrong.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetXPromoCacheFromServer(ResponseObjectHandler* handler) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    explicit XPromoServer(IDelegate* delegate);
    void GetXPromo(const std::string& sdkVersion);

private:
    IDelegate* m_delegate;
};

}  // namespace BNServer
