/*
 * Turns the program's arguments into LaunchOptions, driven by one table of flags that both the
 * parser and the help text read. Parse looks each argument up in that table, then either sets a
 * bool through a member pointer or hands the text to the row's function, which checks it before
 * storing it. The first fault ends parsing with an error text and no options. Usage lays the same
 * rows out in two columns, and Fail prints an error above them.
 */
#include "platform/host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>

namespace engine {
namespace {

// Checks and stores one value; returns what was expected when the value is bad, else "".
using Apply = std::string_view (*)(LaunchOptions&, std::string_view);

// One row of the table. A switch sets toggle and leaves valueName empty; a flag with a value
// leaves toggle null and sets apply. Parse calls apply without a null check whenever toggle is
// null, so a row must have one of the two.
struct Flag {
    std::string_view name;
    std::string_view shortName;
    std::string_view valueName;  // empty for a switch
    std::string_view description;
    bool LaunchOptions::*toggle = nullptr;
    Apply apply = nullptr;
};

// from_chars that must consume the whole text, so "10x" or " 10" are refused.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // A number too large for T sets ec, so 99999999999 read into an int is refused rather than
    // clipped.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool IsUrl(std::string_view text) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        if (rest.empty() || rest.front() == '/') return false;  // no host
        for (char c : text) {
            // The cast keeps bytes above 0x7f from counting as negative where char is signed;
            // without it UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        }
        return true;
    }
    return false;
}

// Endpoints are appended to a base address, so a query or fragment in it would end up mid-URL.
bool IsBaseAddress(std::string_view text) {
    return IsUrl(text) && text.find_first_of("?#") == std::string_view::npos;
}

constexpr std::string_view URL_EXPECTED = "expected an address starting with http:// or https://";
constexpr std::string_view BASE_EXPECTED =
    "expected a base address starting with http:// or https://, without query or fragment";

// Row order is the order of the help text. The lambdas capture nothing, which lets them convert to
// the plain function pointer Apply. Each returns an empty view on success, and stores its value
// only after the check has passed.
const Flag FLAGS[] = {
    {"--headless", "", "", "run without a window: offscreen rendering, silent audio",
     &LaunchOptions::headless},
    {"--frames", "", "N", "stop after N frames (a whole number >= 1)", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         int n = 0;
         if (!ParseWhole(v, n) || n < 1) return "expected a whole number >= 1";
         o.frames = n;
         return {};
     }},
    {"--fixed-dt", "", "S", "make every frame exactly S seconds long (0 < S <= 1)", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         double s = 0.0;
         // from_chars also reads "inf" and "nan". NaN would slip past both range comparisons, as
         // each is false for it, so the isfinite test is what refuses it.
         if (!ParseWhole(v, s) || !std::isfinite(s) || s <= 0.0 || s > 1.0) {
             return "expected a number of seconds > 0 and <= 1";
         }
         o.fixedDt = s;
         return {};
     }},
    {"--seed", "", "N", "seed every random generator with N (0 to 4294967295)", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         std::uint32_t n = 0;
         // The unsigned type does the range check: from_chars takes no minus sign for it, so "-1"
         // fails, and 4294967296 is out of range.
         if (!ParseWhole(v, n)) return "expected a whole number from 0 to 4294967295";
         o.seed = n;
         return {};
     }},
    {"--autoplay", "", "", "let a scripted driver steer the car", &LaunchOptions::autoplay},
    {"--screenshot", "", "PATH", "save the last frame as an image at PATH", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (v.empty()) return "expected a file path";
         o.screenshotPath = v;
         return {};
     }},
    {"--data-dir", "", "DIR", "keep saves and caches under DIR", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (v.empty()) return "expected a directory";
         o.dataDir = v;
         return {};
     }},
    {"--scene", "", "NAME", "start in the scene NAME", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (v.empty()) return "expected a scene name";
         o.scene = v;
         return {};
     }},
    {"--backend-live", "", "URL", "base address of the live backend (scheme, host, port, path)", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (!IsBaseAddress(v)) return BASE_EXPECTED;
         o.backendLive = v;
         return {};
     }},
    {"--backend-uat", "", "URL", "base address of the acceptance-test backend", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (!IsBaseAddress(v)) return BASE_EXPECTED;
         o.backendUat = v;
         return {};
     }},
    {"--events-url", "", "URL", "address of the analytics event stream", nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (!IsUrl(v)) return URL_EXPECTED;
         o.eventsUrl = v;
         return {};
     }},
    {"--backend-ca", "", "FILE", "trust the certificate authority in FILE for every backend exchange",
     nullptr,
     [](LaunchOptions& o, std::string_view v) -> std::string_view {
         if (v.empty()) return "expected a file path";
         o.backendCa = v;
         return {};
     }},
    {"--help", "-h", "", "print this help and exit", &LaunchOptions::help},
};

const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : FLAGS) {
        if (name == flag.name || (!flag.shortName.empty() && name == flag.shortName)) return &flag;
    }
    return nullptr;
}

// A following argument that is itself a flag is not taken as a value: "--scene --headless" lacks
// the scene, it does not name a scene "--headless".
bool LooksLikeFlag(std::string_view arg) {
    // A single dash alone does not make a flag, so "-5" can still be taken as a value and be
    // judged by the flag's own check, whereas "-h" is found in the table and cannot.
    return arg.starts_with("--") || FindFlag(arg) != nullptr;
}

std::string InvalidValue(std::string_view value, std::string_view flag, std::string_view expected) {
    std::string text = "invalid value '";
    text.append(value).append("' for ").append(flag).append(": ").append(expected);
    return text;
}

// With options left empty, Ok() is false, and whatever was parsed before the fault is dropped.
ParseResult Failure(std::string error) {
    return ParseResult{std::nullopt, std::move(error)};
}

}  // namespace

ParseResult CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    // The null test also ends the loop at the terminating null of argv, should argc be too large.
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("-") || arg == "-")
            return Failure("unexpected argument '" + std::string(arg) + "'");

        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (arg.starts_with("--")) {
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
            }
        }
        const Flag* flag = FindFlag(name);
        if (!flag) return Failure("unknown option '" + std::string(name) + "'");

        if (flag->toggle) {
            // Even an empty value is refused here, as "--headless=" yields a present but empty
            // optional.
            if (value) return Failure(InvalidValue(*value, flag->name, "it takes no value"));
            options.*flag->toggle = true;
            continue;
        }
        if (!value) {
            // This guard applies only to the separate form; "--scene=--headless" does name a scene
            // "--headless".
            if (i + 1 >= argc || !argv[i + 1] || LooksLikeFlag(argv[i + 1])) {
                return Failure("missing value for " + std::string(flag->name));
            }
            // Advancing i consumes the value, so the loop does not read it again as an argument of
            // its own.
            value = argv[++i];
        }
        // "--scene=" reaches this check with an empty value and is reported as invalid, not as
        // missing. A flag given twice keeps its last value, since each apply overwrites the field.
        if (std::string_view expected = flag->apply(options, *value); !expected.empty()) {
            return Failure(InvalidValue(*value, flag->name, expected));
        }
    }
    // Reached only when all arguments were good: "--help" merely sets its bool, so a bad argument
    // after it still fails the parse.
    return ParseResult{std::move(options), {}};
}

std::string CommandLine::Usage() {
    std::size_t width = 0;
    // Builds the left column, such as "-h, --help" or "--seed N". Both passes below use it, so the
    // measured width matches the printed text.
    auto head = [](const Flag& flag) {
        std::string text;
        if (!flag.shortName.empty()) text.append(flag.shortName).append(", ");
        text.append(flag.name);
        if (!flag.valueName.empty()) text.append(" ").append(flag.valueName);
        return text;
    };
    // The widest head must be known before the first row is written, or the padding count below
    // could fall under zero and wrap round. "--backend-live URL" is the widest at 18, so "--seed
    // N", 8 long, gets 18 - 8 + 2 = 12 spaces.
    for (const Flag& flag : FLAGS) width = std::max(width, head(flag).size());

    std::string usage = "usage: rotharvester [options]\n\noptions:\n";
    for (const Flag& flag : FLAGS) {
        const std::string text = head(flag);
        usage.append("  ")
            .append(text)
            .append(width - text.size() + 2, ' ')
            .append(flag.description)
            .append("\n");
    }
    return usage;
}

// Only writes and returns the status; ending the process is left to the caller.
int CommandLine::Fail(std::ostream& err, const std::string& error) {
    err << "rotharvester: " << error << "\n\n" << Usage();
    return USAGE_EXIT_STATUS;
}

}  // namespace engine
