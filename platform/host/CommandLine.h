#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

// How one run of the game was asked to go. Empty strings and unset optionals mean "the default".
struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> fixedDt;
    std::optional<std::uint32_t> seed;
    bool autoplay = false;
    std::string screenshotPath;
    std::string dataDir;
    std::string scene;
    std::string backendLive;
    std::string backendUat;
    std::string eventsUrl;
    std::string backendCa;
    bool help = false;
};

// Either the options of a well-formed command line or the text of its first fault.
struct ParseResult {
    std::optional<LaunchOptions> options;
    std::string error;

    bool Ok() const { return options.has_value(); }
};

class CommandLine {
public:
    static constexpr int USAGE_EXIT_STATUS = 2;

    // argv[0] is the program's name and is not read. Never throws for bad input.
    static ParseResult Parse(int argc, const char* const* argv);

    // Every flag, each with a one-line description.
    static std::string Usage();

    // Writes "rotharvester: <error>", a blank line and the usage; returns the exit status.
    static int Fail(std::ostream& err, const std::string& error);
};

}  // namespace engine
