#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "tests/support/TestWorld.h"

// Self-signed certificates for 127.0.0.1 made at test time with the openssl command: the server's
// (RSA 2048) and an unrelated one, a wrong authority (EC).
struct TestCertificate {
    std::string cert;
    std::string key;
};
const TestCertificate& ServerCertificate();
const TestCertificate& OtherCertificate();

// A test world with helpers for stepping frames until requests complete.
class NetWorld : public TestWorld {
protected:
    engine::WebRequests& Net() { return World().Service<engine::WebRequests>(); }

    // Steps frames (with a short pause, so sockets can move) until the request is done or `limit`
    // of real time passed; true when it is done.
    bool StepUntilDone(const engine::WebRequest& request,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
    // Steps frames until `condition` holds or `limit` passed.
    template <class F>
    bool StepUntil(F&& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            StepAndPause();
        }
        return true;
    }

private:
    void StepAndPause();
};
