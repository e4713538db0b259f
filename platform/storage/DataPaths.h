#pragma once
#include <string>

namespace engine {

// Where the game keeps its files. Paths are absolute, without a trailing slash, and not created
// by asking for them: call EnsureExists (saving a store creates its own folder).
//   persistent data: $XDG_DATA_HOME/rotharvester, else $HOME/.local/share/rotharvester
//   temporary cache: $XDG_CACHE_HOME/rotharvester, else $HOME/.cache/rotharvester
// A relative or empty XDG variable is ignored, as the base directory convention asks. An override
// (the --data-dir flag) moves both: data = D, cache = D/cache. Thread-safe.
class DataPaths {
public:
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // The process's current directory.
    static std::string WorkingPath();

    // A relative dir is taken from the current directory now. Throws engine::Error on an empty dir.
    static void SetOverride(const std::string& dir);
    static void ResetOverride();

    // mkdir -p; folders it creates get mode 0700. False (error in the log) when it cannot, or when
    // the path exists as something other than a folder.
    static bool EnsureExists(const std::string& dir);
};

}  // namespace engine
