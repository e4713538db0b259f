/*
 * Puts FileOps and AtomicFile behind calls that tell game code only whether they worked, with the
 * reason for most failures going to the log. Reads go through Read and writes through Write; the
 * text and byte variants differ only in how they convert the data. No state is kept, so each call
 * looks at the disk afresh.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/engine/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileOps.h"

namespace engine {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// A missing file and a failed read both give nullopt, but only the second is logged. An empty file
// gives an empty string.
std::optional<std::string> Read(const std::string& path) {
    std::string data;
    const int error = FileOps::ReadWhole(path, data);
    if (error == ENOENT) return std::nullopt;
    if (error != 0) {
        Log::Error("Files: cannot read " + path + ": " + FileOps::ErrorText(error));
        return std::nullopt;
    }
    return data;
}

bool Write(const std::string& path, std::string_view data) {
    const AtomicFile::Result result = AtomicFile::Replace(path, data, AtomicFile::Options{});
    if (!result.ok) {
        Log::Error("Files: cannot write " + path + ": " + result.Describe());
        return false;
    }
    return true;
}

}  // namespace

// Also false when stat fails for another reason, such as a parent folder that may not be searched;
// nothing is logged.
bool Files::Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    std::optional<std::string> text = Read(path);
    // substr stops at the end of the text, so a file shorter than three bytes just compares
    // unequal.
    if (text && std::string_view(*text).substr(0, UTF8_BOM.size()) == UTF8_BOM)
        text->erase(0, UTF8_BOM.size());
    return text;
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    const std::optional<std::string> data = Read(path);
    if (!data) return std::nullopt;
    return std::vector<uint8_t>(data->begin(), data->end());
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return Write(path, text);
}

bool Files::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Delete(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a symlink to a folder is removed as a link and its target
    // stays.
    if (lstat(path.c_str(), &info) != 0) {
        // Saved first because building the message may change errno.
        const int error = errno;
        if (error == ENOENT) return true;
        Log::Error("Files: cannot delete " + path + ": " + FileOps::ErrorText(error));
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        Log::Error("Files: cannot delete " + path + ": it is a folder");
        return false;
    }
    if (unlink(path.c_str()) != 0) {
        const int error = errno;
        // The file was removed by something else after the lstat, so it is gone as asked.
        if (error == ENOENT) return true;
        Log::Error("Files: cannot delete " + path + ": " + FileOps::ErrorText(error));
        return false;
    }
    return true;
}

bool Files::CreateDirectories(const std::string& path) {
    if (const int error = FileOps::MakeFolders(path, 0700); error != 0) {
        Log::Error("Files: cannot create folder " + path + ": " + FileOps::ErrorText(error));
        return false;
    }
    return true;
}

// Half a second before 1970 is tv_sec -1 with tv_nsec 500,000,000, which gives -1000 + 500 = -500.
// A missing file gives nullopt without a log entry.
std::optional<int64_t> Files::LastWriteTimeUtcMs(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT)
            Log::Error("Files: cannot read the time of " + path + ": " + FileOps::ErrorText(error));
        return std::nullopt;
    }
    // tv_nsec is in [0, 1e9), so this floors for times before 1970 too.
    return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

}  // namespace engine
