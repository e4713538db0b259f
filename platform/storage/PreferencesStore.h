#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/PrefsFileFormat.h"

namespace engine {

// Typed key/value preferences (string, 32-bit int, 32-bit float) kept in one JSON file.
//
// The constructor loads the file; Load() reloads it, dropping unsaved changes. Changes stay in
// memory until Save(), which replaces the file atomically (temp file, fsync, rename, fsync of the
// folder), so a crash or an I/O error leaves the old file or the new one, never a torn one.
// A file that cannot be read as a store is moved aside as "<path>.corrupt-<epoch ms>" with an
// error in the log and the store starts empty; a missing file is just an empty store.
//
// A Set replaces both value and type; a typed Get of an entry of another type returns the
// caller's default; HasKey is true whatever the type. Invalid UTF-8 (key or value) and non-finite
// floats are refused at Set with an error in the log and nothing changes, so a bad value can
// never make a flush fail. All members are thread-safe.
class PreferencesStore {
public:
    // An empty path makes a store that lives in memory only (Save succeeds without writing).
    explicit PreferencesStore(std::string path);

    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Replaces the in-memory state by the file's. True when the file was read or is absent; false
    // when it was unreadable (then moved aside when possible, and the store is empty).
    bool Load();

    // False (and an error in the log) when refused.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since the last successful flush (creating its folder,
    // 0700, when missing). On failure: false, an error in the log, and the store stays dirty so
    // the next Save tries again.
    bool Save();
    bool IsDirty() const;

    const std::string& Path() const { return m_path; }
    // Copy of every entry.
    PrefsEntries Entries() const;

    // Fault injection for tests (see FlushFaultHook); an empty hook turns it off.
    void SetFaultHook(FlushFaultHook hook);

private:
    bool Set(std::string_view key, PrefsValue value);
    bool LoadLocked();

    const std::string m_path;
    mutable std::mutex m_mutex;
    PrefsEntries m_entries;
    bool m_dirty = false;
    FlushFaultHook m_faultHook;
};

}  // namespace engine
