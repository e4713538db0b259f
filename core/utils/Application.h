#pragma once
#include <string>
#include <string_view>

namespace BNCore {

// The app's version as the service layer reports it ("1.0.1.880", four dot-separated parts).
class Application {
public:
    static std::string GetApplicationVersion();
    // The first `depth` parts (at least one), padded with ".0" when the version has fewer:
    // 2 gives "1.0", 6 gives "1.0.1.880.0.0", 0 or 1 gives "1".
    static std::string GetApplicationVersion(int depth);
    // True when `version` comes before `versionToCompare`, part by part as integers over the parts
    // of versionToCompare; equal versions give false. Throws engine::Error when a part is not an
    // integer or `version` has fewer parts than versionToCompare.
    static bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);
};

}  // namespace BNCore
