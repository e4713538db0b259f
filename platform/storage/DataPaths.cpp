/*
 * Works out the data and cache folders from the override if one is set, else from the environment,
 * with the password database as a stand-by for HOME. The answer is rebuilt on each call, so
 * SetOverride and ResetOverride affect only paths asked for afterwards. s_override is the only
 * state shared between calls and is touched only under s_mutex.
 */
#include "platform/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/storage/FileOps.h"

namespace engine {
namespace {

constexpr const char* APP_FOLDER = "rotharvester";

std::mutex s_mutex;
std::optional<std::string> s_override;

// Purely textual, so symlinks are not resolved: "/a/../b/" becomes "/b". The size check keeps "/"
// itself from shrinking to nothing.
std::string Normalized(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    // pw_dir points into buffer, so the path is copied into the returned string before buffer goes
    // away.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    Log::Warning("DataPaths: no home folder known; using the current directory");
    return DataPaths::WorkingPath();
}

// $variable when it is an absolute path, else $HOME/fallback; then the game's folder in it.
std::string XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // fallback has to be relative: joining an absolute path with / would drop the home folder.
    const std::filesystem::path base =
        (value && value[0] == '/') ? std::filesystem::path(value) : std::filesystem::path(Home()) / fallback;
    return Normalized(base / APP_FOLDER);
}

// Hands out a copy, so callers can use it after the lock is released.
std::optional<std::string> Override() {
    std::lock_guard lock(s_mutex);
    return s_override;
}

}  // namespace

std::string DataPaths::PersistentDataPath() {
    if (auto dir = Override()) return *dir;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string DataPaths::TemporaryCachePath() {
    if (auto dir = Override()) return Normalized(std::filesystem::path(*dir) / "cache");
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string DataPaths::WorkingPath() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        Log::Error("DataPaths: cannot read the current directory: " + error.message());
        return ".";
    }
    return Normalized(current);
}

void DataPaths::SetOverride(const std::string& dir) {
    if (dir.empty()) throw Error("DataPaths: the data folder override is empty");
    std::filesystem::path path(dir);
    // With /home/p as current directory, "save" is stored as "/home/p/save", so a later change of
    // directory does not move it.
    if (path.is_relative()) path = std::filesystem::path(WorkingPath()) / path;
    std::lock_guard lock(s_mutex);
    s_override = Normalized(path);
}

void DataPaths::ResetOverride() {
    std::lock_guard lock(s_mutex);
    s_override.reset();
}

bool DataPaths::EnsureExists(const std::string& dir) {
    if (const int error = FileOps::MakeFolders(dir, 0700); error != 0) {
        Log::Error("DataPaths: cannot create folder " + dir + ": " + FileOps::ErrorText(error));
        return false;
    }
    return true;
}

}  // namespace engine
