#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The steps of an atomic file replace, in order.
enum class FlushStep { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder };

std::string_view FlushStepName(FlushStep step);

// Test hook, asked before each step; returning false makes the flush stop at that step the way a
// crash there would: nothing after it runs and nothing is cleaned up (a WriteTemp fault leaves half
// the bytes in the temp file).
using FlushFaultHook = std::function<bool(FlushStep)>;

// Replaces a file so that a reader (or a crash) sees the old content or the new, never a mix:
// write "<path>.tmp" (created with O_CREAT | O_EXCL, a stale one from an earlier crash is removed
// first), fsync it, rename it over path, fsync the folder.
class AtomicFile {
public:
    struct Options {
        mode_t mode = 0644;
        // true: a replaced file keeps its current permission bits and mode only applies to a new
        // file (after the umask); false: the file always gets exactly mode.
        bool keepExistingMode = true;
        FlushFaultHook faultHook;
    };

    struct Result {
        bool ok = true;
        FlushStep step = FlushStep::OpenTemp;  // where it failed
        int error = 0;                         // errno, 0 for a simulated fault
        // "rename failed: Permission denied"; empty when ok.
        std::string Describe() const;
    };

    static Result Replace(const std::string& path, std::string_view data, const Options& options);
    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }
};

}  // namespace engine
