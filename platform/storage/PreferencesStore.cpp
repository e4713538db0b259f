/*
 * Keeps the preferences in m_entries, with m_dirty telling whether a change since the last load or
 * save still has to be written. LoadLocked fills the map through PrefsFileFormat::Parse, the typed
 * setters meet in Set, the typed getters look up through Find, and Save writes the map with
 * PrefsFileFormat::Write and AtomicFile. m_mutex guards the map, the flag and the fault hook. It
 * is not recursive, so code holding it must not call a member that locks it.
 */
#include "platform/storage/PreferencesStore.h"

#include <bit>
#include <cerrno>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/Utf8.h"

namespace engine {

PreferencesStore::PreferencesStore(std::string path) : m_path(std::move(path)) {
    if (!m_path.empty()) Load();
}

bool PreferencesStore::Load() {
    std::lock_guard lock(m_mutex);
    return LoadLocked();
}

// Needs m_mutex held. Clears before reading, so unsaved changes are gone even when the file is
// missing or the read fails.
bool PreferencesStore::LoadLocked() {
    m_entries.clear();
    m_dirty = false;
    if (m_path.empty()) return true;

    std::string text;
    std::string reason;
    const int readError = FileOps::ReadWhole(m_path, text);
    if (readError == ENOENT) return true;
    if (readError != 0) {
        reason = FileOps::ErrorText(readError);
    } else if (PrefsFileFormat::Parse(text, m_entries, reason)) {
        return true;
    }

    m_entries.clear();
    std::string movedTo;
    // Renamed rather than left in place, because the next save of a change would replace the file
    // and lose its content.
    const int moveError = FileOps::MoveAside(m_path, WallClock::Current()->NowEpochMs(), movedTo);
    if (moveError == 0) {
        Log::Error("preferences: " + m_path + " is unreadable (" + reason + "); moved aside as " + movedTo +
                   ", starting empty");
    } else {
        Log::Error("preferences: " + m_path + " is unreadable (" + reason +
                   ") and could not be moved aside (" + FileOps::ErrorText(moveError) +
                   "); starting empty, the next save replaces it");
    }
    // m_dirty is still false here, so Save writes nothing until something changes.
    return false;
}

namespace {
// Same type and same bits (so -0.0f replaces 0.0f).
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    // SetFloat("k", 1.0f) over an int 1 counts as a change because the types differ. Equal indexes
    // also mean std::get<float>(b) below cannot throw.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

// The checks run before locking since they touch only the arguments. True means accepted, even
// when the same value was already stored and m_dirty is left as it was.
bool PreferencesStore::Set(std::string_view key, PrefsValue value) {
    // The JSON parser refuses text with invalid UTF-8, so one bad key would cost the whole store
    // at the next load.
    if (!Utf8::IsValid(key)) {
        Log::Error("preferences: refused a key that is not valid UTF-8");
        return false;
    }
    if (const auto* text = std::get_if<std::string>(&value); text && !Utf8::IsValid(*text)) {
        Log::Error("preferences: refused the value of \"" + std::string(key) + "\": not valid UTF-8");
        return false;
    }
    if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        Log::Error("preferences: refused the value of \"" + std::string(key) + "\": not a finite float");
        return false;
    }
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        m_entries.emplace(std::string(key), std::move(value));
        m_dirty = true;
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
        m_dirty = true;
    }
    return true;
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, PrefsValue(std::string(value)));
}
bool PreferencesStore::SetInt(std::string_view key, int32_t value) {
    return Set(key, PrefsValue(value));
}
bool PreferencesStore::SetFloat(std::string_view key, float value) {
    return Set(key, PrefsValue(value));
}

namespace {
// Gives nullptr for a missing key and for an entry of another type, so GetInt on a string entry
// ends in the default. The pointer leads into the map, so it may be used only while m_mutex is
// held.
template <typename T, typename Entries>
const T* Find(const Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}
}  // namespace

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto* value = Find<std::string>(m_entries, key);
    // The returned string is built before the lock is released.
    return value ? *value : std::string(defaultValue);
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto* value = Find<int32_t>(m_entries, key);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const auto* value = Find<float>(m_entries, key);
    return value ? *value : defaultValue;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_entries.find(key) != m_entries.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    m_dirty = true;
}

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    if (m_entries.empty()) return;
    m_entries.clear();
    // The next Save writes a store without entries; the file itself is not deleted.
    m_dirty = true;
}

// m_mutex stays held through the disk work. Otherwise a Set between the write and the clearing of
// m_dirty would be taken for saved and lost. Getters on other threads wait for the flush too.
bool PreferencesStore::Save() {
    std::lock_guard lock(m_mutex);
    // A store that was never changed ends here, so no file is created for it.
    if (!m_dirty) return true;
    if (m_path.empty()) {
        m_dirty = false;
        return true;
    }
    const std::string folder = FileOps::ParentOf(m_path);
    if (const int error = FileOps::MakeFolders(folder, 0700); error != 0) {
        Log::Error("preferences: cannot create folder " + folder + " for " + m_path + ": " +
                   FileOps::ErrorText(error));
        return false;
    }
    AtomicFile::Options options;
    options.faultHook = m_faultHook;
    const AtomicFile::Result result = AtomicFile::Replace(m_path, PrefsFileFormat::Write(m_entries), options);
    if (!result.ok) {
        Log::Error("preferences: could not save " + m_path + ": " + result.Describe() + "; will retry");
        return false;
    }
    m_dirty = false;
    return true;
}

bool PreferencesStore::IsDirty() const {
    std::lock_guard lock(m_mutex);
    return m_dirty;
}

PrefsEntries PreferencesStore::Entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

// Save flushes with m_mutex held, so a hook that calls a locking member of this store would
// deadlock.
void PreferencesStore::SetFaultHook(FlushFaultHook hook) {
    std::lock_guard lock(m_mutex);
    m_faultHook = std::move(hook);
}

}  // namespace engine
