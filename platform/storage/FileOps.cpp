/*
 * Wraps the POSIX calls for reading, writing, syncing, creating folders and renaming, with errno
 * turned into a return value. The path form of ReadWhole opens the file and leaves the loop to the
 * descriptor form, MoveAside builds on RenameNoReplace, and MakeFolders and SyncFolderOf get the
 * folder from ParentOf. No state is kept between calls.
 */
#include "platform/storage/FileOps.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

int FileOps::ReadWhole(const std::string& path, std::string& out, int extraOpenFlags) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | extraOpenFlags);
    if (fd < 0) return errno;
    const int error = ReadWhole(fd, out);
    close(fd);
    return error;
}

// Starts at the descriptor's current offset and leaves it open. After an error, out holds what was
// read so far.
int FileOps::ReadWhole(int fd, std::string& out) {
    out.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return 0;
        out.append(buffer, static_cast<size_t>(got));
    }
}

int FileOps::WriteWhole(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t put = write(fd, data.data() + done, data.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(put);
    }
    return 0;
}

int FileOps::SyncFolderOf(const std::string& path) {
    const std::string folder = ParentOf(path);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    while (fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // Some file systems cannot sync a folder; the rename is as durable as they allow.
        if (errno != EINVAL && errno != EROFS) error = errno;
        break;
    }
    close(fd);
    return error;
}

// Recurses up to the first folder that exists, then creates downwards: for "/a/b/c" with only "/a"
// there, "/a/b" is made before "/a/b/c".
int FileOps::MakeFolders(const std::string& path, mode_t mode) {
    if (path.empty()) return ENOENT;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    const std::string parent = ParentOf(path);
    if (parent != path) {
        const int error = MakeFolders(parent, mode);
        if (error != 0) return error;
    }
    // EEXIST counts as success because another process may have made the folder since the stat.
    if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return errno;
    return 0;
}

int FileOps::RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name just the same.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    // Comes after the link, so the content is never without a name.
    unlink(from.c_str());
    return 0;
}

int FileOps::MoveAside(const std::string& path, int64_t epochMs, std::string& movedTo) {
    const std::string base = path + ".corrupt-" + std::to_string(epochMs);
    // Tries the bare name, then "-1" up to "-999". Only a taken name leads to another try.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        const int error = RenameNoReplace(path, candidate);
        if (error == 0) {
            movedTo = candidate;
            return 0;
        }
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

// "a.txt" gives ".", "/a" gives "/" and "/a/b" gives "/a". "/" and "." give themselves, which
// stops the recursion in MakeFolders.
std::string FileOps::ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string FileOps::ErrorText(int error) {
    char buffer[256];
    // GNU strerror_r returns the message, which may or may not live in buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace engine
