/*
 * Routes each typed read or write through the map from base key to bucket, then to the value
 * stored there under the joined key. Initialise must run first, since it fills that map; until
 * then getters return defaults and setters drop values. 32-bit integers and bools share one
 * numeric form, 64-bit integers are kept as text, and lists and dictionaries pass through the text
 * calls. Pause and quit raise the auto-save event and then call Save, which goes through the
 * buckets and the preferences store.
 */
#include "core/save/SaveDataManager.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/save/AutoSaveManager.h"
#include "core/save/BucketAnalytics.h"
#include "core/save/BucketAnalyticsProviderLocalStorage.h"
#include "core/save/BucketAttribution.h"
#include "core/save/BucketAudio.h"
#include "core/save/BucketClientAB.h"
#include "core/save/BucketCore.h"
#include "core/save/BucketDebug.h"
#include "core/save/BucketDevice.h"
#include "core/save/BucketGDPR.h"
#include "core/save/BucketGameCore.h"
#include "core/save/BucketHaptic.h"
#include "core/save/BucketUseStats.h"
#include "platform/engine/Error.h"
#include "platform/engine/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Utf8.h"

namespace BNCore {

namespace {
// A 64-bit integer as a lenient integer parse reads it: blanks around, an optional sign, digits.
bool ParseLong(std::string_view text, int64_t& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so a leading plus is removed first; +42 then
    // reads as 42.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests matter: 12ab parses as 12 but leaves the pointer at the a, and a number beyond 64
    // bits sets an error code, so both are rejected.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

void WrongType(const std::string& fullKey, const char* wanted) {
    engine::Log::Warning("save data: " + fullKey + " is not " + wanted + "; the default is used");
}
}  // namespace

SaveDataManager* SaveDataManager::Find() {
    engine::World* world = engine::World::Current();
    return world ? world->FindService<SaveDataManager>() : nullptr;
}

std::string SaveDataManager::FullKey(std::string_view key, std::string_view subKey) {
    std::string full;
    full.reserve(key.size() + subKey.size());
    full.append(key);
    full.append(subKey);
    return full;
}

// Call before Initialise, which is where keys are registered and stored values loaded; a bucket
// added later gets neither. A null pointer is ignored, and a replacement takes the old bucket's
// place in the list, so the order stays.
void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    if (!bucket) return;
    const std::string key = bucket->GetBucketKey();
    for (auto& existing : m_buckets) {
        if (existing->GetBucketKey() != key) continue;
        if (allowReplaceBucket) existing = std::move(bucket);
        return;
    }
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::Initialise(IDelegate* del) {
    if (m_initialised) {
        engine::Log::Warning("save data: Initialise called again; nothing changes");
        return;
    }
    m_delegate = del;
    AddBucket(std::make_unique<BucketDevice>());
    AddBucket(std::make_unique<BucketUseStats>());
    AddBucket(std::make_unique<BucketDebug>());
    AddBucket(std::make_unique<BucketGameCore>());
    AddBucket(std::make_unique<BucketCore>());
    AddBucket(std::make_unique<BucketGDPR>());
    AddBucket(std::make_unique<BucketAudio>());
    AddBucket(std::make_unique<BucketHaptic>());
    AddBucket(std::make_unique<BucketClientAB>());
    AddBucket(std::make_unique<BucketAnalyticsProviderLocalStorage>());
    AddBucket(std::make_unique<BucketAnalytics>());
    AddBucket(std::make_unique<BucketAttribution>());
    if (m_delegate) {
        // Project buckets are gathered in a separate list and merged without replacement, so a
        // service bucket wins when names clash, and between two project buckets the first wins.
        BucketList project;
        m_delegate->CreateProjectBuckets(project);
        for (auto& bucket : project) AddBucket(std::move(bucket), false);
    }
    // A repeated key throws partway through registration. Clearing both containers removes the
    // map's pointers along with the buckets they refer to, and m_initialised is still false, so
    // Initialise can be called again.
    try {
        for (auto& bucket : m_buckets) bucket->AddKeys(m_keyBucketDict);
    } catch (...) {
        m_buckets.clear();
        m_keyBucketDict.clear();
        m_delegate = nullptr;
        throw;
    }
    m_initialised = true;
    // The passes are separate because a transfer may touch another bucket, so all must be loaded
    // first, and removals wait until every transfer has had its chance to read the old entries.
    for (auto& bucket : m_buckets) bucket->LoadFromDisk();
    for (auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(*this);
    for (auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

// Takes the base key without its sub-key; null means no bucket registered it.
BucketBase* SaveDataManager::FindBucketForKey(std::string_view key) const {
    const auto it = m_keyBucketDict.find(key);
    return it == m_keyBucketDict.end() ? nullptr : it->second;
}

BucketBase* SaveDataManager::FindBucket(std::string_view bucketKey) const {
    for (const auto& bucket : m_buckets) {
        if (bucket->GetBucketKey() == bucketKey) return bucket.get();
    }
    return nullptr;
}

// A plain entry counts for every sub-key: with only a plain best_score present, best_score with
// sub-key 7 also gives true.
bool SaveDataManager::HasValue(std::string_view key, std::string_view subKey) const {
    const BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return false;
    return bucket->FindValue(FullKey(key, subKey)) != nullptr || engine::PlayerPrefs::HasKey(key);
}

int32_t SaveDataManager::GetInt(std::string_view key, std::string_view subKey, int32_t defaultValue) const {
    const BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return defaultValue;
    const std::string full = FullKey(key, subKey);
    if (const JsonValue* value = bucket->FindValue(full)) {
        const std::optional<int64_t> number = value->ToInt64();
        // Out-of-range numbers are refused before the cast: a stored 3000000000 exceeds
        // 2147483647, so the caller gets the default and not a wrapped value. The preferences
        // entry is not consulted once the bucket holds something.
        if (number && *number >= std::numeric_limits<int32_t>::min() &&
            *number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(*number);
        }
        WrongType(full, "a 32-bit integer");
        return defaultValue;
    }
    if (engine::PlayerPrefs::HasKey(key)) return engine::PlayerPrefs::GetInt(key, defaultValue);
    return defaultValue;
}

float SaveDataManager::GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const {
    const BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return defaultValue;
    const std::string full = FullKey(key, subKey);
    if (const JsonValue* value = bucket->FindValue(full)) {
        if (const std::optional<double> number = value->ToDouble()) return static_cast<float>(*number);
        WrongType(full, "a number");
        return defaultValue;
    }
    if (engine::PlayerPrefs::HasKey(key)) return engine::PlayerPrefs::GetFloat(key, defaultValue);
    return defaultValue;
}

bool SaveDataManager::GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const {
    // Only 1 is true: a stored 2 gives false even when the default is true. The default travels
    // through GetInt as 1 or 0.
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

int64_t SaveDataManager::GetLong(std::string_view key, std::string_view subKey, int64_t defaultValue) const {
    const BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return defaultValue;
    const JsonValue* value = bucket->FindValue(FullKey(key, subKey));
    // SetLong stores decimal text, so a JSON number here counts as missing, without a warning.
    if (!value || !value->IsString()) return defaultValue;
    int64_t parsed = 0;
    return ParseLong(value->AsString(), parsed) ? parsed : defaultValue;
}

std::string SaveDataManager::GetString(std::string_view key, std::string_view subKey,
                                       std::string_view defaultValue) const {
    const BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return std::string(defaultValue);
    const std::string full = FullKey(key, subKey);
    if (const JsonValue* value = bucket->FindValue(full)) {
        if (value->IsString()) return value->AsString();
        WrongType(full, "text");
        return std::string(defaultValue);
    }
    if (engine::PlayerPrefs::HasKey(key)) return engine::PlayerPrefs::GetString(key, defaultValue);
    return std::string(defaultValue);
}

// Empty text stands for both absent and empty; GetList and GetDictionary turn it into an empty
// container.
std::string SaveDataManager::GetText(std::string_view key, std::string_view subKey) const {
    return GetString(key, subKey, "");
}

void SaveDataManager::SetInt(std::string_view key, std::string_view subKey, int32_t value) {
    if (BucketBase* bucket = FindBucketForKey(key)) bucket->SetValue(FullKey(key, subKey), JsonValue(value));
}

void SaveDataManager::SetFloat(std::string_view key, std::string_view subKey, float value) {
    BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return;
    // JSON has no form for NaN or infinity; the early return leaves the old value in place.
    if (!std::isfinite(value)) {
        engine::Log::Error("save data: " + FullKey(key, subKey) + " refused a non-finite float");
        return;
    }
    bucket->SetValue(FullKey(key, subKey), JsonValue(value));
}

void SaveDataManager::SetBool(std::string_view key, std::string_view subKey, bool value) {
    SetInt(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetLong(std::string_view key, std::string_view subKey, int64_t value) {
    if (BucketBase* bucket = FindBucketForKey(key)) {
        bucket->SetValue(FullKey(key, subKey), JsonValue(std::to_string(value)));
    }
}

void SaveDataManager::SetString(std::string_view key, std::string_view subKey, std::string_view value) {
    BucketBase* bucket = FindBucketForKey(key);
    if (!bucket) return;
    if (!engine::Utf8::IsValid(value)) {
        engine::Log::Error("save data: " + FullKey(key, subKey) + " refused text that is not UTF-8");
        return;
    }
    bucket->SetValue(FullKey(key, subKey), JsonValue(value));
}

bool SaveDataManager::Save() {
    bool ok = true;
    for (auto& bucket : m_buckets) {
        // One failed bucket does not stop the rest; the flush comes last so that it covers entries
        // the buckets have just put into the store.
        if (!bucket->SaveToDisk()) ok = false;
    }
    if (!engine::PlayerPrefs::Save()) ok = false;
    return ok;
}

// The game's own records (kills, crowd, heads on the ground) are stored on the auto-save event, so
// pause and quit raise it before writing: otherwise a quit would keep the buckets of the last
// auto-save for those records while the bank already counted what happened since.
void SaveDataManager::DoOnApplicationPause(bool pause) {
    if (!pause) return;
    AutoSaveManager::AutoSaveEvent().Send();
    Save();
}

void SaveDataManager::DoOnApplicationQuit() {
    AutoSaveManager::AutoSaveEvent().Send();
    Save();
}

void SaveDataManager::DeleteKey(std::string_view key, std::string_view subKey) {
    if (BucketBase* bucket = FindBucketForKey(key)) bucket->DeleteKey(FullKey(key, subKey));
}

void SaveDataManager::DeleteAll() {
    // Buckets and the key map stay, so new values can be set straight afterwards without another
    // Initialise.
    for (auto& bucket : m_buckets) bucket->DeleteAll();
}

std::string SaveDataManager::CutLegacyKey(std::string_view fullKey) const {
    for (const auto& bucket : m_buckets) {
        // An empty result means the bucket has no replacement; the first non-empty answer in list
        // order wins.
        std::string cut = bucket->CutLegacyKey(fullKey);
        if (!cut.empty()) return cut;
    }
    return std::string(fullKey);
}

}  // namespace BNCore
