#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"

namespace engine {

// Storage for secrets (the per-player signing key): key -> string entries in one file readable by
// the owner only. The file is written with mode 0600 through a temp file created with
// O_CREAT | O_EXCL and replaced atomically; its folder is created 0700 when missing. A file found
// with group or other bits is tightened to 0600 on load (with a warning). Values never appear in
// the log: messages name the file and the key only. No home-made encryption: the owner-only file
// is the protected storage of this platform.
//
// File text: {"version": 1, "entries": {"<key>": "<value>"}}. The constructor loads it; a file
// that cannot be read as a store is moved aside as "<path>.corrupt-<epoch ms>" (error in the log)
// and the store starts empty. All members are thread-safe.
class ProtectedStore {
public:
    explicit ProtectedStore(std::string path);

    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Persists before returning. False (error in the log, nothing changed in memory or on disk)
    // when key or value is not valid UTF-8 or the file cannot be written.
    bool Set(std::string_view key, std::string_view value);
    // True when the key is gone (also when it was never there); false when the file could not be
    // written, and then the entry is kept.
    bool Delete(std::string_view key);

    const std::string& Path() const { return m_path; }
    // Fault injection for tests (see FlushFaultHook).
    void SetFaultHook(FlushFaultHook hook);

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    void Load();
    bool Persist(const Entries& entries) const;

    const std::string m_path;
    mutable std::mutex m_mutex;
    Entries m_entries;
    FlushFaultHook m_faultHook;
};

}  // namespace engine
