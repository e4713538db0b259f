#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Thin POSIX helpers shared by the storage types. Failures come back as errno values (0 = success);
// nothing here logs or throws, the callers decide what a failure means to them.
struct FileOps {
    // Reads a whole file. extraOpenFlags is or-ed into O_RDONLY | O_CLOEXEC.
    static int ReadWhole(const std::string& path, std::string& out, int extraOpenFlags = 0);
    static int ReadWhole(int fd, std::string& out);
    // Writes all of data, retrying short writes and EINTR.
    static int WriteWhole(int fd, std::string_view data);
    // fsync of the folder holding path, so a rename in it is durable.
    static int SyncFolderOf(const std::string& path);
    // mkdir -p; folders it creates get mode (existing ones are left as they are).
    static int MakeFolders(const std::string& path, mode_t mode);
    // rename that fails with EEXIST instead of replacing an existing target.
    static int RenameNoReplace(const std::string& from, const std::string& to);
    // Renames path to "<path>.corrupt-<epochMs>" (then "-1", "-2", ... if taken; never overwrites).
    // On success movedTo holds the new name.
    static int MoveAside(const std::string& path, int64_t epochMs, std::string& movedTo);

    static std::string ParentOf(const std::string& path);
    static std::string ErrorText(int error);
};

}  // namespace engine
