/*
 * Keeps a map of strings in memory in step with one JSON file. Construction loads the file, and
 * from then on lookups are answered from memory alone. A change is made on a copy of the map,
 * written out as a whole file and swapped in only after the write succeeded, so a failed write
 * leaves the old entries in force. One mutex covers the map and the fault hook and stays held
 * during the write, so readers wait for it.
 */
#include "platform/storage/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/Utf8.h"

namespace engine {
namespace {

constexpr int VERSION = 1;
constexpr mode_t FILE_MODE = 0600;
constexpr mode_t FOLDER_MODE = 0700;

// Never includes parser messages: they quote the text around the fault, which may be a secret.
bool ParseEntries(const std::string& text, std::map<std::string, std::string, std::less<>>& entries,
                  std::string& reason) {
    // With exceptions turned off, a syntax error comes back as a discarded value and no parser
    // message is ever produced.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reason = "not JSON";
        return false;
    }
    // Two members, both of them known, means no others exist. The order matters: indexing a const
    // json object with an absent key is undefined, so contains() comes first, and the type test
    // precedes get. A version of 1.0 is refused because it parses as a float.
    if (!root.is_object() || root.size() != 2 || !root.contains("version") || !root.contains("entries") ||
        !root["version"].is_number_integer() || root["version"].get<int64_t>() != VERSION ||
        !root["entries"].is_object()) {
        reason = "not a version 1 store";
        return false;
    }
    for (const auto& [key, value] : root["entries"].items()) {
        if (!value.is_string()) {
            reason = "entry \"" + key + "\" is not a string";
            return false;
        }
        entries.emplace(key, value.get<std::string>());
    }
    return true;
}

}  // namespace

ProtectedStore::ProtectedStore(std::string path) : m_path(std::move(path)) {
    Load();
}

void ProtectedStore::Load() {
    m_entries.clear();
    const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Saved at once, since building and logging the message may change errno. ENOENT is the
        // normal first start and stays silent.
        const int openError = errno;
        if (openError != ENOENT)
            Log::Error("protected store: cannot open " + m_path + ": " + FileOps::ErrorText(openError) +
                       "; starting empty");
        return;
    }
    struct stat info {};
    std::string text;
    std::string reason;
    // The first failure sticks in error and skips the later steps, so every path still reaches
    // close().
    int error = fstat(fd, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;
    // 077 selects the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0. A
    // failed fchmod is only logged and loading goes on.
    if (error == 0 && (info.st_mode & 077) != 0) {
        Log::Warning("protected store: " + m_path + " was readable by others; restricting it to its owner");
        if (fchmod(fd, FILE_MODE) != 0) {
            const int chmodError = errno;
            Log::Error("protected store: cannot restrict " + m_path + ": " + FileOps::ErrorText(chmodError));
        }
    }
    if (error == 0) error = FileOps::ReadWhole(fd, text);
    close(fd);

    // Parsing fills a local map, so entries read before a bad one are dropped with it and
    // m_entries stays empty.
    Entries entries;
    if (error != 0) {
        reason = FileOps::ErrorText(error);
    } else if (ParseEntries(text, entries, reason)) {
        m_entries = std::move(entries);
        return;
    }
    std::string movedTo;
    const int moveError = FileOps::MoveAside(m_path, WallClock::Current()->NowEpochMs(), movedTo);
    if (moveError == 0) {
        Log::Error("protected store: " + m_path + " is unreadable (" + reason + "); moved aside as " +
                   movedTo + ", starting empty");
    } else {
        Log::Error("protected store: " + m_path + " is unreadable (" + reason +
                   ") and could not be moved aside (" + FileOps::ErrorText(moveError) + "); starting empty");
    }
}

// Takes no lock itself: Set and Delete call it with m_mutex held, and locking that non-recursive
// mutex again here would be undefined.
bool ProtectedStore::Persist(const Entries& entries) const {
    const std::string folder = FileOps::ParentOf(m_path);
    if (const int error = FileOps::MakeFolders(folder, FOLDER_MODE); error != 0) {
        Log::Error("protected store: cannot create folder " + folder + ": " + FileOps::ErrorText(error));
        return false;
    }
    // Starts as an explicit object so that an empty map is written as {}; a default json value
    // would be null, which ParseEntries rejects.
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [key, value] : entries) list[key] = value;
    const nlohmann::json root = {{"version", VERSION}, {"entries", std::move(list)}};

    AtomicFile::Options options;
    options.mode = FILE_MODE;
    options.keepExistingMode = false;
    options.faultHook = m_faultHook;
    // dump() throws on invalid UTF-8. Set checks new text beforehand, and loaded text has already
    // passed the parser, which refuses such bytes.
    const AtomicFile::Result result = AtomicFile::Replace(m_path, root.dump(2) + "\n", options);
    if (!result.ok) {
        Log::Error("protected store: could not write " + m_path + ": " + result.Describe());
        return false;
    }
    return true;
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return std::nullopt;
    return found->second;
}

bool ProtectedStore::Has(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_entries.find(key) != m_entries.end();
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
    if (!Utf8::IsValid(key)) {
        Log::Error("protected store: refused a key that is not valid UTF-8 for " + m_path);
        return false;
    }
    if (!Utf8::IsValid(value)) {
        Log::Error("protected store: refused the value of \"" + std::string(key) + "\" for " + m_path +
                   ": not valid UTF-8");
        return false;
    }
    std::lock_guard lock(m_mutex);
    Entries next = m_entries;
    next[std::string(key)] = std::string(value);
    if (!Persist(next)) {
        Log::Error("protected store: \"" + std::string(key) + "\" was not stored");
        return false;
    }
    m_entries = std::move(next);
    return true;
}

bool ProtectedStore::Delete(std::string_view key) {
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return true;
    Entries next = m_entries;
    // The iterator found belongs to m_entries, not to the copy, so the copy is erased by key.
    next.erase(std::string(key));
    if (!Persist(next)) {
        Log::Error("protected store: \"" + std::string(key) + "\" was not deleted");
        return false;
    }
    m_entries = std::move(next);
    return true;
}

void ProtectedStore::SetFaultHook(FlushFaultHook hook) {
    std::lock_guard lock(m_mutex);
    m_faultHook = std::move(hook);
}

}  // namespace engine
