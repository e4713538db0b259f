/*
 * Checks launch option parsing by running tables of argument lists through one helper and
 * inspecting the result, which holds either the parsed options or an error text. Accepted rows
 * carry a predicate over the options, refused rows a fragment of the expected error. The options
 * may be read only after the result is known to be good, so each test that reads them asserts that
 * first. The last test covers the usage text and the failure report built from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/CommandLine.h"

namespace {

using engine::CommandLine;
using engine::LaunchOptions;
using engine::ParseResult;

// Builds an argv with the program name in front, so the count passed is one more than the number
// of arguments. The pointers borrow from the caller's strings, which outlive the call to Parse.
// The loop must keep taking each argument by reference, since a copy would die at the end of its
// pass and leave a dangling pointer.
ParseResult ParseArgs(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"rotharvester"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const ParseResult result = ParseArgs({});
    ASSERT_TRUE(result.Ok()) << result.error;
    const LaunchOptions& o = *result.options;
    EXPECT_FALSE(o.headless || o.autoplay || o.help);
    // These are tested for truth, so an option that was not given must read as false.
    EXPECT_FALSE(o.frames || o.fixedDt || o.seed);
    EXPECT_TRUE(o.screenshotPath.empty() && o.dataDir.empty() && o.scene.empty());
    EXPECT_TRUE(o.backendLive.empty() && o.backendUat.empty() && o.eventsUrl.empty() && o.backendCa.empty());
}

// A row pairs arguments with a predicate, so it checks just the fields it cares about and leaves
// the others unexamined.
struct GoodLine {
    std::vector<std::string> args;
    std::function<bool(const LaunchOptions&)> check;
};

TEST(CommandLine, AcceptsWellFormedLines) {
    // The rows fix several rules. A repeated flag takes its last value, so 5 then 7 gives 7. Both
    // "--flag value" and "--flag=value" work. The seed reaches 4294967295, the largest 32-bit
    // unsigned number. Step lengths are compared exactly, so the parser must produce the same
    // double as the literal, also for the exponent form 2e-2. URLs are stored as typed, with the
    // trailing slash kept.
    const std::vector<GoodLine> lines = {
        {{"--headless", "--autoplay"}, [](auto& o) { return o.headless && o.autoplay && !o.help; }},
        {{"--frames", "600"}, [](auto& o) { return o.frames == 600; }},
        {{"--frames=1"}, [](auto& o) { return o.frames == 1; }},
        {{"--frames", "5", "--frames", "7"}, [](auto& o) { return o.frames == 7; }},
        {{"--fixed-dt", "0.016"}, [](auto& o) { return o.fixedDt == 0.016; }},
        {{"--fixed-dt=1"}, [](auto& o) { return o.fixedDt == 1.0; }},
        {{"--fixed-dt", "2e-2"}, [](auto& o) { return o.fixedDt == 0.02; }},
        {{"--seed", "0"}, [](auto& o) { return o.seed == 0u; }},
        {{"--seed=4294967295"}, [](auto& o) { return o.seed == 4294967295u; }},
        {{"--screenshot", "out/last frame.png"},
         [](auto& o) { return o.screenshotPath == "out/last frame.png"; }},
        {{"--data-dir=/tmp/saves"}, [](auto& o) { return o.dataDir == "/tmp/saves"; }},
        {{"--scene", "Stage01"}, [](auto& o) { return o.scene == "Stage01"; }},
        {{"--backend-live", "https://127.0.0.1:8443/api/v2"},
         [](auto& o) { return o.backendLive == "https://127.0.0.1:8443/api/v2"; }},
        {{"--backend-uat=http://localhost:8080"},
         [](auto& o) { return o.backendUat == "http://localhost:8080"; }},
        {{"--events-url", "https://events.example.test/stream?x=1"},
         [](auto& o) { return o.eventsUrl == "https://events.example.test/stream?x=1"; }},
        {{"--backend-live", "https://127.0.0.1:8443/"},
         [](auto& o) { return o.backendLive == "https://127.0.0.1:8443/"; }},
        {{"--backend-ca", "certs/ca.pem"}, [](auto& o) { return o.backendCa == "certs/ca.pem"; }},
        {{"--scene=a=b"}, [](auto& o) { return o.scene == "a=b"; }},  // only the first '=' splits
        {{"-h"}, [](auto& o) { return o.help; }},
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"--headless", "--frames", "3", "--fixed-dt", "0.5", "--seed", "42", "--screenshot=s.png"},
         [](auto& o) {
             // This line mixes both value forms, to show that taking a value with one flag does
             // not upset the flags that follow.
             return o.headless && o.frames == 3 && o.fixedDt == 0.5 && o.seed == 42u &&
                    o.screenshotPath == "s.png";
         }},
    };
    for (const GoodLine& line : lines) {
        const std::string text = ::testing::PrintToString(line.args);
        const ParseResult result = ParseArgs(line.args);
        // A refused row ends the whole test here, because the next statement dereferences the
        // options. A failed predicate is only recorded, and later rows still run.
        ASSERT_TRUE(result.Ok()) << text << ": " << result.error;
        EXPECT_TRUE(line.check(*result.options)) << text;
    }
}

struct BadLine {
    std::vector<std::string> args;
    std::string error;  // a fragment the error text must contain
};

TEST(CommandLine, RefusesMalformedLinesNamingFlagAndValue) {
    // The limits are probed just outside what the accepted rows allow: 0 frames against 1, a step
    // of 1.5 against 1, a seed of 4294967296 against 4294967295. A missing value differs from an
    // empty one: "--frames" alone is missing, "--frames=" is invalid. After "--scene" the word
    // "--headless" is not taken as a value, yet "-3" after "--frames" is taken and then refused as
    // a number. Backend addresses may not hold a query or fragment, while the events address may
    // have a query.
    const std::vector<BadLine> lines = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--fast=1"}, "unknown option '--fast'"},
        {{"-x"}, "unknown option '-x'"},
        {{"stage"}, "unexpected argument 'stage'"},
        {{"--frames"}, "missing value for --frames"},
        {{"--scene", "--headless"}, "missing value for --scene"},
        {{"--frames", "abc"}, "invalid value 'abc' for --frames: expected a whole number >= 1"},
        {{"--frames", "10x"}, "invalid value '10x' for --frames"},
        {{"--frames", "0"}, "invalid value '0' for --frames"},
        {{"--frames", "-3"}, "invalid value '-3' for --frames"},
        {{"--frames", " 5"}, "invalid value ' 5' for --frames"},
        {{"--frames=99999999999"}, "invalid value '99999999999' for --frames"},
        {{"--frames="}, "invalid value '' for --frames"},
        {{"--fixed-dt", "0"}, "invalid value '0' for --fixed-dt"},
        {{"--fixed-dt", "1.5"}, "invalid value '1.5' for --fixed-dt"},
        {{"--fixed-dt", "-0.1"}, "invalid value '-0.1' for --fixed-dt"},
        {{"--fixed-dt", "nan"}, "invalid value 'nan' for --fixed-dt"},
        {{"--fixed-dt", "inf"}, "invalid value 'inf' for --fixed-dt"},
        {{"--fixed-dt", "0.02s"}, "invalid value '0.02s' for --fixed-dt"},
        {{"--seed", "4294967296"}, "invalid value '4294967296' for --seed"},
        {{"--seed", "-1"}, "invalid value '-1' for --seed"},
        {{"--seed", "0x10"}, "invalid value '0x10' for --seed"},
        {{"--headless=1"}, "invalid value '1' for --headless"},
        {{"--screenshot="}, "invalid value '' for --screenshot"},
        {{"--backend-live", "ftp://host"}, "invalid value 'ftp://host' for --backend-live: expected"},
        {{"--backend-uat", "localhost:8080"}, "invalid value 'localhost:8080' for --backend-uat"},
        {{"--backend-live", "https://host:743/api?x=1"},
         "invalid value 'https://host:743/api?x=1' for --backend-live"},
        {{"--backend-uat", "https://host/#top"},
         "invalid value 'https://host/#top' for --backend-uat: expected a base"},
        {{"--backend-live", "https://"}, "invalid value 'https://' for --backend-live"},
        {{"--events-url", "https://"}, "invalid value 'https://' for --events-url"},
        {{"--events-url", "http://a b"}, "invalid value 'http://a b' for --events-url"},
        {{"--backend-ca="}, "invalid value '' for --backend-ca"},
        {{"--headless", "--frames", "2", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const BadLine& line : lines) {
        const std::string text = ::testing::PrintToString(line.args);
        const ParseResult result = ParseArgs(line.args);
        ASSERT_FALSE(result.Ok()) << text;
        // The expected text is searched for as a fragment, so rows can omit the trailing
        // explanation. Both texts are printed on a mismatch.
        EXPECT_NE(result.error.find(line.error), std::string::npos) << text << " gave: " << result.error;
    }
}

TEST(CommandLine, UsageListsEveryFlagAndFailPrintsItWithStatus2) {
    const std::string usage = CommandLine::Usage();
    for (const char* flag : {"--headless", "--frames N", "--fixed-dt S", "--seed N", "--autoplay",
                             "--screenshot PATH", "--data-dir DIR", "--scene NAME", "--backend-live URL",
                             "--backend-uat URL", "--events-url URL", "--backend-ca FILE", "-h", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }

    std::ostringstream err;
    // Fail returns the status for the caller to use and writes to the given stream, which lets the
    // exact output be compared: program name, message, blank line, usage.
    EXPECT_EQ(CommandLine::Fail(err, "unknown option '--fast'"), 2);
    EXPECT_EQ(err.str(), "rotharvester: unknown option '--fast'\n\n" + usage);
}

}  // namespace
