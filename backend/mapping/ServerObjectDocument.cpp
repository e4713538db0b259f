/*
 * Compares two copies of a document by update time, sets up a temporary one for an id, and reads
 * the document keys ahead of the rest. ParseResponse without populating goes through the partial
 * reader, so updatedOn is already there for IsNewer while the other fields are still unread.
 */
#include "backend/mapping/ServerObjectDocument.h"

#include "backend/mapping/ServerObjectFactory.h"

namespace BNServer {

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const {
    const auto* document = dynamic_cast<const ServerObjectDocument*>(other);
    if (document == nullptr) return true;
    if (document->DisableOverwriteCache()) return false;
    // Strictly less, so two copies both updated at 100 do not count as newer than each other.
    return document->updatedOn < updatedOn;
}

void ServerObjectDocument::Initialise(const std::string& objectId) {
    isTempObject = true;
    objectID = objectId;
    // A class with no registered name gets an empty type.
    objectType = ServerObjectFactory::GetObjectType(GetClass()).value_or(std::string());
}

void ServerObjectDocument::ParseResponePartial(const JsonTable& table, bool initEmptyArrays) {
    static constexpr const char* DOCUMENT_KEYS[] = {"object_id", "object_type", "deleted_on", "created_on",
                                                    "updated_on"};
    const RecordMapping& mapping = GetMapping();
    for (const char* key : DOCUMENT_KEYS) {
        const MapObject* entry = mapping.Find(key);
        const JsonValue* value = table.Find(key);
        if (entry == nullptr || value == nullptr || value->IsNull()) continue;
        entry->read(*this, *value, initEmptyArrays);
    }
}

}  // namespace BNServer
