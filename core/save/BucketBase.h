#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/json/JsonValue.h"

namespace BNCore {

class BucketBase;
class SaveDataManager;

struct BucketKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Value key -> the bucket that holds it.
using KeyBucketMap = std::unordered_map<std::string, BucketBase*, BucketKeyHash, std::equal_to<>>;

// A named table of saved values, persisted as one text entry of the preferences store under its
// bucket key:
//   {"version":"1.0.1.880", "compressed":true, "data":"<Base64 of gzip of the table's JSON>"}
// An entry that is an object without a true "compressed" member is read as the table itself.
// Values are integers, floats, text and booleans stored as 1/0; 64-bit integers as decimal text.
class BucketBase {
public:
    virtual ~BucketBase() = default;

    // --- the hooks a bucket may override ---
    // Registers the bucket's value keys (RegisterKeys does the work).
    virtual void AddKeys(KeyBucketMap& keyBucketDict) = 0;
    virtual void RemoveAnyOldKeys(SaveDataManager& saveDataManager);
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager);
    virtual std::string GetBucketKey() const = 0;
    virtual void ProcessDataFromDisk();
    virtual void HandleLegacyServerData();
    virtual void HandleBucketServerData(const JsonObject& data);
    // The key to use in place of a legacy full key; empty for none.
    virtual std::string CutLegacyKey(std::string_view key) const;
    // Keeps, for paramKey + append, the larger of the local and the server integer.
    virtual void CompareKeysGreater(const JsonObject& serverData, std::string_view paramKey,
                                    std::string_view append = "");

    // --- values ---
    // The value, or defaultValue with found false.
    JsonValue GetValue(std::string_view key, const JsonValue& defaultValue, bool& found) const;
    // Null when absent.
    const JsonValue* FindValue(std::string_view key) const;
    // Stores the value (added when absent) and marks the bucket changed, even when it is equal.
    void SetValue(std::string_view key, JsonValue value);
    // Removes the value; marks the bucket changed only when it was there.
    void DeleteKey(std::string_view key);
    // Empties the table, deletes the store entry and marks the bucket changed.
    void DeleteAll();

    // --- persistence ---
    // When changed: stores the envelope under the bucket key (the table's plain JSON when it
    // cannot be compressed) and clears the changed mark. When the table cannot be encoded at all (or
    // would be too large to read back), the last stored entry and the changed mark are kept, an
    // error is logged and false returned.
    bool SaveToDisk();
    // Replaces the table by the stored entry's; an entry that cannot be read leaves the bucket
    // empty (an error names the bucket). Then ProcessDataFromDisk.
    void LoadFromDisk();
    const JsonObject& GetData() const { return m_data; }
    // The envelope object of the current table; nullopt when it cannot be encoded or compressed.
    std::optional<JsonObject> GetCompressedData() const;
    // Copies every key of data the table lacks (and that is not to be ignored), then
    // HandleBucketServerData.
    void HandleServerData(const JsonObject& data);

    bool NeedsSaveToDisk() const { return m_needsSaveToDisk; }
    void SetRecievedServerDataFlag(bool received) { m_recievedRecentServerData = received; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

protected:
    // Maps each key to this bucket; throws engine::Error for a key another bucket registered.
    void RegisterKeys(KeyBucketMap& keyBucketDict, std::initializer_list<const char*> keys);

    JsonObject m_data;
    std::set<std::string, std::less<>> m_keysToIgnoreOnServerLoad;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
};

}  // namespace BNCore
