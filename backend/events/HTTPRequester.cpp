/*
 * Sends a bodiless POST and reports the outcome on one of two static events. The events are shared
 * by all posts and carry no URL.
 */
#include "backend/events/HTTPRequester.h"

#include <utility>

#include "backend/transport/HttpRequest.h"
#include "backend/transport/HttpResponse.h"
#include "platform/engine/Log.h"

namespace BNServer {

void HTTPRequester::Post(const std::string& url, Reader read) {
    auto request = std::make_shared<HTTP::Request>("POST", url);
    request->SetHeader("Content-Type", "application/json");
    // The callback owns the reader, so it needs nothing from the caller's stack when it runs.
    request->Send([read = std::move(read)](HTTP::Request& done) {
        const long status = done.response->Status();
        std::string error;
        std::shared_ptr<ServerData> record;
        // Status 0 counts as a transport failure. Any other status below 400 has its body read, so
        // a 302 goes to the reader while a 404 is an error.
        if (status == 0 || status >= 400) {
            error = done.response->Message();
        } else {
            record = read(done.response->Text());
            if (!record) error = "the answer is not a readable record";
        }
        if (!error.empty()) {
            engine::Log::Error("Error While Sending: " + error);
            HTTPErrorReceived.Send(error);
            return;
        }
        HTTPResponseReceived.Send(record);
    });
}

}  // namespace BNServer
