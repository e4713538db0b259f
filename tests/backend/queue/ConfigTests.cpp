// Where the client talks to: the shipped configuration file and the command line's flags.
#include "backend/config/BackendTypes.h"
#include "backend/config/ServerConfig.h"
#include "platform/engine/Error.h"
#include "platform/host/CommandLine.h"
#include "tests/support/TestWorld.h"

namespace {

using BNServer::ServerConfig;

// The fixture registers the backend's types in its constructor, so they are known before a test
// asks for the ServerConfig service.
class Config : public TestWorld {
protected:
    Config() { BNServer::RegisterBackendTypes(); }
    void WriteAddresses(const std::string& live, const std::string& uat, const std::string& events) {
        // The addresses are pasted into the JSON text unescaped, so a quote or backslash in an
        // argument would break the file. Both tests write it before they first ask for
        // ServerConfig.
        WriteAsset("Resources/Configs/ServerAddresses.asset.json",
                   R"({"type": "ServerAddressesData", "fields": {"m_liveBaseAddress": ")" + live +
                       R"(", "m_uatBaseAddress": ")" + uat + R"(", "m_eventStreamUrl": ")" + events +
                       R"("}})");
    }
};

TEST_F(Config, TheFileGivesTheAddressesAndFlagsReplaceThem) {
    WriteAddresses("https://live.example:743/", "https://uat.example:743", "https://events.example/s");
    ServerConfig& config = World().Service<ServerConfig>();
    EXPECT_EQ(config.LiveBaseAddress(), "https://live.example:743/");
    EXPECT_EQ(config.UatBaseAddress(), "https://uat.example:743/") << "a missing final slash is added";
    EXPECT_EQ(config.EventStreamUrl(), "https://events.example/s");

    engine::LaunchOptions options;
    options.backendLive = "https://127.0.0.1:8443/api/v2";
    options.eventsUrl = "https://127.0.0.1:8443/events?x=1";
    options.backendCa = "/tmp/ca.pem";
    config.ApplyLaunchOptions(options);
    // A flag's base address gets the same treatment as the file's: ".../api/v2" reads back as
    // ".../api/v2/". The event stream URL is kept character for character, query included.
    EXPECT_EQ(config.LiveBaseAddress(), "https://127.0.0.1:8443/api/v2/");
    EXPECT_EQ(config.UatBaseAddress(), "https://uat.example:743/") << "no flag: the file's value";
    EXPECT_EQ(config.EventStreamUrl(), "https://127.0.0.1:8443/events?x=1");
    EXPECT_EQ(config.CaFile(), "/tmp/ca.pem");

    // A base address has endpoints such as "users" appended to it, so a query part is refused,
    // while the event URL above may carry one. The other two calls fail on the scheme: ftp, and
    // none at all.
    EXPECT_THROW(config.SetLiveBaseAddress("https://host/?q=1"), engine::Error);
    EXPECT_THROW(config.SetUatBaseAddress("ftp://host/"), engine::Error);
    EXPECT_THROW(config.SetEventStreamUrl("events"), engine::Error);
}

TEST_F(Config, ARefusedOrMissingFileFallsBackLoudly) {
    WriteAddresses("https://live.example:743/?x", "https://uat.example:743/", "https://events.example/s");
    ServerConfig& config = World().Service<ServerConfig>();
    // The "?x" address is refused, so just the shape of the fallback is checked: https and a final
    // slash. The log must name the field that was refused.
    EXPECT_EQ(config.LiveBaseAddress().substr(0, 8), "https://");
    EXPECT_EQ(config.LiveBaseAddress().back(), '/');
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "m_liveBaseAddress"));
}

}  // namespace
