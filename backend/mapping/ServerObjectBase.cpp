/*
 * Moves a record's values between its fields and a dynamic table by walking the mapping entries of
 * its class. Incoming data is either read at once or kept in m_responseData until Populate reads
 * it. The writers call Populate first, so a record whose reading was put off does not give out its
 * default values.
 */
#include "backend/mapping/ServerObjectBase.h"

#include "backend/mapping/RecordMapping.h"

namespace BNServer {

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const {
    return true;
}

void ServerObjectBase::Initialise(const std::string&) {}

void ServerObjectBase::ParseResponePartial(const JsonTable&, bool) {}

std::optional<std::string> ServerObjectBase::GetObjectID() const {
    return std::nullopt;
}

std::optional<std::vector<std::string>> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return std::nullopt;
}

void ServerObjectBase::ParseResponse(const JsonTable& table, bool populateNow) {
    m_responseData = table;
    if (populateNow) {
        ParseResponseInternal(table, false);
        m_populated = true;
    } else {
        ParseResponePartial(table, false);
    }
}

void ServerObjectBase::ParseResponseInternal(const JsonTable& table, bool initEmptyArrays) {
    const RecordMapping& mapping = GetMapping();
    // Declaration order decides which key wins when two keys fill one field ("minigame_ids" and
    // "stage_ids" of a level): the later declared.
    for (const MapObject& entry : mapping.Entries()) {
        const JsonValue* value = table.Find(entry.key);
        if (value == nullptr || value->IsNull()) continue;
        entry.read(*this, *value, initEmptyArrays);
    }
}

void ServerObjectBase::Populate() {
    if (m_populated || !m_responseData) return;
    // Mark first: a record whose fields refer back to it must not read itself twice.
    m_populated = true;
    ParseResponseInternal(*m_responseData, false);
}

JsonTable ServerObjectBase::GenerateHashTable(bool onlyUploadable) {
    Populate();
    JsonTable table;
    const RecordMapping& mapping = GetMapping();
    table.Reserve(mapping.Size());
    for (const MapObject& entry : mapping.Entries()) {
        if (onlyUploadable && !entry.uploadable) continue;
        // The flag is passed down as well, so in a request body a key of a nested record appears
        // only when both it and the key that holds the record are uploadable.
        table.Set(entry.key, entry.write(*this, onlyUploadable));
    }
    return table;
}

std::optional<JsonValue> ServerObjectBase::GenerateValue(std::string_view key) {
    Populate();
    const MapObject* entry = GetMapping().Find(key);
    // nullopt stands only for an unmapped key; a mapped array that is unset still yields a
    // JsonValue.
    if (entry == nullptr) return std::nullopt;
    return entry->write(*this, false);
}

void ServerObjectBase::Clone(ServerObjectBase& other) {
    const JsonTable table = other.GenerateHashTable(false);
    // The true matters for empty arrays: if this record holds three items and the other an empty
    // array, this one ends up empty, whereas false would keep the three.
    ParseResponseInternal(table, true);
}

bool ServerObjectBase::IsNumber(JsonValue::Type type) {
    return type == JsonValue::Type::Int32 || type == JsonValue::Type::Int64 || type == JsonValue::Type::Float;
}

}  // namespace BNServer
