#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File helpers for game code. Nothing throws: failures log an error and come back as nullopt or
// false. A missing file is not an error for the readers (nullopt, nothing logged).
class Files {
public:
    // A regular file (after following symlinks).
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    // The text as stored, minus a leading UTF-8 byte order mark.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);

    // Replace the file atomically (temp, fsync, rename, fsync of the folder); a replaced file keeps
    // its permission bits. Text is written as given (UTF-8, no byte order mark). The folder must
    // exist.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);

    // Removes a file; true when it is gone (also when it never existed). Refuses folders.
    static bool Delete(const std::string& path);
    // mkdir -p, new folders 0700.
    static bool CreateDirectories(const std::string& path);

    // Last modification time in UTC epoch milliseconds.
    static std::optional<int64_t> LastWriteTimeUtcMs(const std::string& path);
};

}  // namespace engine
