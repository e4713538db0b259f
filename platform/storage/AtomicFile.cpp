/*
 * Replaces a file's content by writing a temp file, syncing it, renaming it over the target and
 * syncing the folder. The data is synced before the rename, so the target's name never points at
 * half-written content. Each step first asks the optional fault hook, and a failure reports its
 * step with an errno value, or 0 when the hook caused it.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/storage/FileOps.h"

namespace engine {

std::string_view FlushStepName(FlushStep step) {
    switch (step) {
        case FlushStep::OpenTemp:
            return "open temp";
        case FlushStep::WriteTemp:
            return "write temp";
        case FlushStep::SyncTemp:
            return "sync temp";
        case FlushStep::Rename:
            return "rename";
        case FlushStep::SyncFolder:
            return "sync folder";
    }
    return "?";
}

std::string AtomicFile::Result::Describe() const {
    if (ok) return {};
    std::string text = std::string(FlushStepName(step)) + " failed: ";
    return text + (error == 0 ? std::string("simulated fault") : FileOps::ErrorText(error));
}

namespace {

AtomicFile::Result Failure(FlushStep step, int error) {
    return {false, step, error};
}

// Without a hook each step runs; a hook that returns false makes the step fail.
bool Allowed(const AtomicFile::Options& options, FlushStep step) {
    return !options.faultHook || options.faultHook(step);
}

}  // namespace

AtomicFile::Result AtomicFile::Replace(const std::string& path, std::string_view data,
                                       const Options& options) {
    const std::string temp = TempPathFor(path);

    if (!Allowed(options, FlushStep::OpenTemp)) return Failure(FlushStep::OpenTemp, 0);
    mode_t mode = options.mode;
    bool exactMode = !options.keepExistingMode;
    struct stat existing {};
    if (options.keepExistingMode && stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // The mask drops the file-type bits: 0100644 becomes 0644.
        mode = existing.st_mode & 07777;
        exactMode = true;
    }
    // Clears a temp file left by an earlier crash, since O_EXCL below refuses an existing one;
    // finding none is normal.
    if (unlink(temp.c_str()) != 0 && errno != ENOENT) return Failure(FlushStep::OpenTemp, errno);
    const int fd = open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) return Failure(FlushStep::OpenTemp, errno);
    // open() reduces the mode by the umask, for example 0666 to 0644 under 022, so an exact mode
    // has to be set again.
    if (exactMode && fchmod(fd, mode) != 0) {
        // Saved first because close and unlink can overwrite errno.
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        return Failure(FlushStep::OpenTemp, error);
    }

    // A real failure removes the temp file; a simulated one leaves it as a crash would.
    auto fail = [&](FlushStep step, int error) {
        close(fd);
        if (error != 0) unlink(temp.c_str());
        return Failure(step, error);
    };

    if (!Allowed(options, FlushStep::WriteTemp)) {
        // Leaves a torn temp file, as a crash during the write would: 5 of 11 bytes.
        FileOps::WriteWhole(fd, data.substr(0, data.size() / 2));
        return fail(FlushStep::WriteTemp, 0);
    }
    if (const int error = FileOps::WriteWhole(fd, data); error != 0) return fail(FlushStep::WriteTemp, error);

    if (!Allowed(options, FlushStep::SyncTemp)) return fail(FlushStep::SyncTemp, 0);
    if (fsync(fd) != 0) return fail(FlushStep::SyncTemp, errno);
    // From here on `fail` must not be used, as it would close the descriptor a second time.
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return Failure(FlushStep::SyncTemp, error);
    }

    if (!Allowed(options, FlushStep::Rename)) return Failure(FlushStep::Rename, 0);
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return Failure(FlushStep::Rename, error);
    }

    // The rename has already happened, so a failure from here on means the target holds the new
    // content but its folder entry is not confirmed on disk.
    if (!Allowed(options, FlushStep::SyncFolder)) return Failure(FlushStep::SyncFolder, 0);
    if (const int error = FileOps::SyncFolderOf(path); error != 0)
        return Failure(FlushStep::SyncFolder, error);
    return {};
}

}  // namespace engine
