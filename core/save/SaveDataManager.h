#pragma once
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/BucketBase.h"
#include "core/save/SavedDictionary.h"
#include "core/save/SavedList.h"
#include "platform/engine/Log.h"
#include "platform/engine/RecordSerializer.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// Owns the save buckets and reads and writes typed values by key and optional sub-key. The full
// key is the key followed directly by the sub-key. The boot makes the world's manager
// (world.Service<SaveDataManager>()) and initialises it with the project hook; the pause and quit
// fan-out call DoOnApplicationPause / DoOnApplicationQuit.
//
// Reads of a key no bucket registers give the default, writes are dropped, deletes do nothing.
// A read of a value missing from its bucket falls back to a plain preferences entry under the
// base key (the sub-key is ignored there), except for 64-bit reads. Values stay in memory until
// Save, which writes only the buckets that changed and then flushes the preferences store.
// Main thread only.
class SaveDataManager : public engine::WorldService {
public:
    using BucketList = std::vector<std::unique_ptr<BucketBase>>;

    // The project's hook: adds the game's own buckets.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void CreateProjectBuckets(BucketList& bucketsToAdd) = 0;
    };

    SaveDataManager() = default;
    explicit SaveDataManager(engine::World&) {}

    // The current world's manager, or null when none was made.
    static SaveDataManager* Find();

    // Creates the service buckets and the delegate's (del may be null), registers their keys,
    // loads each from the store, then runs each bucket's transfer step and each removal step.
    // Throws engine::Error (leaving the manager empty) when two buckets register the same key.
    // A second call changes nothing.
    void Initialise(IDelegate* del);
    bool IsInitialised() const { return m_initialised; }
    // A bucket whose key is already taken replaces the old one only when allowed; else it is
    // ignored.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket = false);

    int32_t GetInt(std::string_view key, std::string_view subKey = "", int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, std::string_view subKey = "", float defaultValue = 0.0f) const;
    bool GetBool(std::string_view key, std::string_view subKey = "", bool defaultValue = false) const;
    int64_t GetLong(std::string_view key, std::string_view subKey = "", int64_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view subKey = "",
                          std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, std::string_view subKey, int32_t value);
    // A non-finite value is refused with an error in the log.
    void SetFloat(std::string_view key, std::string_view subKey, float value);
    void SetBool(std::string_view key, std::string_view subKey, bool value);
    void SetLong(std::string_view key, std::string_view subKey, int64_t value);
    // Text that is not UTF-8 is refused with an error in the log.
    void SetString(std::string_view key, std::string_view subKey, std::string_view value);

    // An absent, empty or unreadable list gives an empty one.
    template <class T>
    std::vector<T> GetList(std::string_view key, std::string_view subKey = "") const;
    // A list that would not read back (a non-finite float, text that is not UTF-8) is refused with
    // an error in the log.
    template <class T>
    void SetList(std::string_view key, std::string_view subKey, const std::vector<T>& list);
    // Rebuilt pair by pair; a malformed record (a repeated key, lists of unequal length) gives
    // the pairs before the fault.
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::string_view subKey = "") const;
    template <class K, class V>
    void SetDictionary(std::string_view key, std::string_view subKey, const std::map<K, V>& dictionary);

    // Writes every changed bucket, then flushes the preferences store. True when all of it reached
    // the store and the disk.
    bool Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    void DeleteKey(std::string_view key, std::string_view subKey = "");
    // Every bucket empties itself and deletes its store entry.
    void DeleteAll();
    // The first bucket's replacement for a legacy full key, else the key itself.
    std::string CutLegacyKey(std::string_view fullKey) const;
    bool WantsServerTransfer() const { return false; }
    void MoveStuffFromDefaultBucket() {}

    // True when the value is in its bucket, or a plain preferences entry stands under the key.
    bool HasValue(std::string_view key, std::string_view subKey = "") const;
    BucketBase* FindBucketForKey(std::string_view key) const;
    BucketBase* FindBucket(std::string_view bucketKey) const;
    const BucketList& Buckets() const { return m_buckets; }

    static std::string FullKey(std::string_view key, std::string_view subKey);

private:
    std::string GetText(std::string_view key, std::string_view subKey) const;

    IDelegate* m_delegate = nullptr;
    BucketList m_buckets;
    KeyBucketMap m_keyBucketDict;
    bool m_initialised = false;
};

template <class T>
std::vector<T> SaveDataManager::GetList(std::string_view key, std::string_view subKey) const {
    const std::string text = GetText(key, subKey);
    if (text.empty()) return {};
    SavedList<T> holder;
    if (!engine::RecordSerializer::FromJson(text, holder)) return {};
    return std::move(holder.m_savedList);
}

template <class T>
void SaveDataManager::SetList(std::string_view key, std::string_view subKey, const std::vector<T>& list) {
    SavedList<T> holder;
    holder.m_savedList = list;
    std::string text;
    try {
        text = engine::RecordSerializer::ToJson(holder);
    } catch (const std::exception& e) {
        engine::Log::Error("save data: the list " + FullKey(key, subKey) + " cannot be written: " + e.what());
        return;
    }
    SavedList<T> check;
    if (!engine::RecordSerializer::FromJson(text, check)) {
        engine::Log::Error("save data: the list " + FullKey(key, subKey) + " would not read back; not saved");
        return;
    }
    SetString(key, subKey, text);
}

template <class K, class V>
std::map<K, V> SaveDataManager::GetDictionary(std::string_view key, std::string_view subKey) const {
    std::map<K, V> out;
    const std::string text = GetText(key, subKey);
    if (text.empty()) return out;
    SavedDictionary<K, V> holder;
    if (!engine::RecordSerializer::FromJson(text, holder)) return out;
    for (std::size_t i = 0; i < holder.m_key.size(); ++i) {
        if (i >= holder.m_value.size()) break;
        if (!out.emplace(holder.m_key[i], holder.m_value[i]).second) break;
    }
    return out;
}

template <class K, class V>
void SaveDataManager::SetDictionary(std::string_view key, std::string_view subKey,
                                    const std::map<K, V>& dictionary) {
    SavedDictionary<K, V> holder;
    for (const auto& [k, v] : dictionary) {
        holder.m_key.push_back(k);
        holder.m_value.push_back(v);
    }
    std::string text;
    try {
        text = engine::RecordSerializer::ToJson(holder);
    } catch (const std::exception& e) {
        engine::Log::Error("save data: the dictionary " + FullKey(key, subKey) +
                           " cannot be written: " + e.what());
        return;
    }
    SavedDictionary<K, V> check;
    if (!engine::RecordSerializer::FromJson(text, check)) {
        engine::Log::Error("save data: the dictionary " + FullKey(key, subKey) +
                           " would not read back; not saved");
        return;
    }
    SetString(key, subKey, text);
}

}  // namespace BNCore
