#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/json/JsonValue.h"

namespace BNServer {

class ServerObjectBase;

// One mapped key of a record class: the key, its uploadable flag, and how its field is read from
// and written to a dynamic value. The functions are given a record of the class (or a derived one).
struct MapObject {
    using ReadFn =
        std::function<void(ServerObjectBase& record, const JsonValue& value, bool initEmptyArrays)>;
    using WriteFn = std::function<JsonValue(ServerObjectBase& record, bool onlyUploadable)>;

    std::string key;
    bool uploadable = false;
    ReadFn read;    // called only with a non-null value
    WriteFn write;  // the field as it is written into a table
};

// The table of one record class: JSON key to field, in declaration order. Built once per class
// (ServerObjectMappings) and never changed afterwards, so it may be read from any thread.
class RecordMapping {
public:
    // Adds the key unless it is already declared: the first declaration of a key wins.
    void Add(MapObject entry);

    const std::vector<MapObject>& Entries() const { return m_entries; }
    const MapObject* Find(std::string_view key) const;
    std::vector<std::string> GetKeys() const;
    bool GetUploadable(std::string_view key) const;
    std::size_t Size() const { return m_entries.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::vector<MapObject> m_entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> m_index;
};

}  // namespace BNServer
