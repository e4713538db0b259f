#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "backend/json/JsonValue.h"

namespace BNServer {

class QueueItem;
class RecordMapping;

// Base of every record exchanged with the backend. A record class declares, once, a table from
// JSON key to one of its fields (see ServerRecord.h and RecordMapping.h); that one table reads a
// dynamic table into the fields, writes the fields back out (all keys, or only the uploadable ones
// for request bodies) and serves the cache's searches.
//
// Derive through ServerRecord<Derived, Base>, which supplies the class identity below.
class ServerObjectBase {
public:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;
    virtual ~ServerObjectBase() = default;

    // --- overridable behaviour ---
    // Whether this record should replace `other` in the cache. The base answer is yes.
    virtual bool IsNewer(const ServerObjectBase* other) const;
    virtual void Initialise(const std::string& objectId);
    // Read only what is cheap and needed at once (documents: their five document keys).
    virtual void ParseResponePartial(const JsonTable& table, bool initEmptyArrays);
    virtual std::optional<std::string> GetObjectID() const;
    // Ids of the records this one needs; reads the fields first when not yet read.
    virtual std::optional<std::vector<std::string>> GetCacheDependecies();

    // --- class identity (ServerRecord fills these) ---
    virtual const RecordMapping& GetMapping() const = 0;
    virtual std::type_index GetClass() const = 0;
    // A new, empty record of the same class.
    virtual std::shared_ptr<ServerObjectBase> CreateEmpty() const = 0;

    // --- reading and writing through the mapping table ---
    // Keeps the table; when populateNow reads every mapped key and marks the record populated,
    // otherwise only runs ParseResponePartial.
    void ParseResponse(const JsonTable& table, bool populateNow);
    // Reads every mapped key, in declaration order. A key the table lacks or holds as null leaves
    // its field as it was; an empty list leaves an array field as it was unless initEmptyArrays.
    void ParseResponseInternal(const JsonTable& table, bool initEmptyArrays);
    // Reads the kept table once, when not yet populated.
    void Populate();
    // The fields as a table, keys in declaration order (only uploadable ones when asked).
    JsonTable GenerateHashTable(bool onlyUploadable);
    // The value one mapped key would have in GenerateHashTable(false); nullopt for an unmapped key.
    std::optional<JsonValue> GenerateValue(std::string_view key);
    // Reads the other record's full table into this one, creating empty arrays.
    void Clone(ServerObjectBase& other);

    void SetWriteToDisk(bool writeToDisk) { m_writeToDisk = writeToDisk; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    // Held weakly: the queue item may hold this record as its dependant object in turn.
    std::shared_ptr<QueueItem> QueueItemDependancy() const { return m_dependantQueueItem.lock(); }
    void SetQueueItemDependancy(const std::shared_ptr<QueueItem>& item) { m_dependantQueueItem = item; }

    bool IsPopulated() const { return m_populated; }
    void SetPopulated(bool populated) { m_populated = populated; }
    const std::optional<JsonTable>& GetResponseData() const { return m_responseData; }
    void SetResponseData(std::optional<JsonTable> table) { m_responseData = std::move(table); }

    // True for the kinds the reader gives numbers: 32-bit and 64-bit integers and 32-bit floats.
    static bool IsNumber(JsonValue::Type type);
    // The table's value under the key when it is exactly a T (JsonTable or JsonList), else an
    // empty T.
    template <class T>
    static T GetValue(std::string_view key, const JsonTable& table) {
        const JsonValue* value = table.Find(key);
        if (value == nullptr) return T{};
        const T* typed = value->TryGet<T>();
        return typed != nullptr ? *typed : T{};
    }

protected:
    std::optional<JsonTable> m_responseData;
    std::weak_ptr<QueueItem> m_dependantQueueItem;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

}  // namespace BNServer
