/*
 * Forwards each call to the bound store or, with none bound, to the fallback. Getters pick the
 * store through Reader; changes go through Writer, which also gives the warning. s_mutex is held
 * during the forwarded call as well, so once Bind(nullptr) returns, no call made through here is
 * still using the old store.
 */
#include "platform/storage/PlayerPrefs.h"

#include <mutex>

#include "platform/engine/Log.h"
#include "platform/storage/PreferencesStore.h"

namespace engine {
namespace {

std::mutex s_mutex;
PreferencesStore* s_bound = nullptr;
bool s_warnedUnbound = false;

// Built on first use and shared by all unbound stretches. Call it, Reader and Writer with s_mutex
// held.
PreferencesStore& Fallback() {
    static PreferencesStore s_fallback{std::string()};
    return s_fallback;
}

// The store to read from.
PreferencesStore& Reader() {
    return s_bound ? *s_bound : Fallback();
}

// The store to change, warning once per unbound stretch that changes stay in memory.
PreferencesStore& Writer() {
    if (s_bound) return *s_bound;
    if (!s_warnedUnbound) {
        s_warnedUnbound = true;
        Log::Warning("PlayerPrefs: no preferences store is bound; changes are kept in memory only");
    }
    return Fallback();
}

}  // namespace

void PlayerPrefs::Bind(PreferencesStore* store) {
    std::lock_guard lock(s_mutex);
    // Going straight from one store to another skips this: the fallback was emptied at the first
    // binding and nothing has reached it since.
    if (store && !s_bound) Fallback().DeleteAll();
    s_bound = store;
    s_warnedUnbound = false;
}

PreferencesStore* PlayerPrefs::Bound() {
    std::lock_guard lock(s_mutex);
    // The lock ends with this return, so the caller has to know by other means that the store
    // stays alive.
    return s_bound;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(s_mutex);
    // The store's bool is dropped here, so a refused value shows only in the log.
    Writer().SetString(key, value);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(s_mutex);
    Writer().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(s_mutex);
    Writer().SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(s_mutex);
    return Reader().GetString(key, defaultValue);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    std::lock_guard lock(s_mutex);
    return Reader().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(s_mutex);
    return Reader().GetFloat(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(s_mutex);
    return Reader().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(s_mutex);
    Writer().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(s_mutex);
    Writer().DeleteAll();
}

bool PlayerPrefs::Save() {
    std::lock_guard lock(s_mutex);
    if (!s_bound) {
        Writer();  // warns once
        return false;
    }
    return s_bound->Save();
}

}  // namespace engine
