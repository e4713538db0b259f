#pragma once
#include <functional>
#include <memory>
#include <string>

#include "backend/events/ServerData.h"
#include "platform/engine/Event.h"

namespace BNServer {

// A plain JSON POST outside the backend protocol: no body, "Content-Type: application/json", the
// answer read into a record of the asked type. Its outcome is raised on the two events.
class HTTPRequester {
public:
    inline static engine::Event<const std::shared_ptr<ServerData>&> HTTPResponseReceived;
    inline static engine::Event<const std::string&> HTTPErrorReceived;

    template <class T>
    static void PostRequest(const std::string& url) {
        Post(url, [](const std::string& body) -> std::shared_ptr<ServerData> {
            return ServerData::CreateFromJSON<T>(body);
        });
    }
    template <class T>
    static void GetData(const std::string& url) {
        PostRequest<T>(url);
    }
    template <class T>
    static std::shared_ptr<T> ParseData(const std::string& text) {
        return ServerData::CreateFromJSON<T>(text);
    }

private:
    using Reader = std::function<std::shared_ptr<ServerData>(const std::string& body)>;
    // A transport failure or error status logs "Error While Sending: <error>" and raises
    // HTTPErrorReceived; otherwise the body is read and HTTPResponseReceived raised (an unreadable
    // body counts as an error).
    static void Post(const std::string& url, Reader read);
};

}  // namespace BNServer
