#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNServer {

// A top-level record the backend addresses by id and type. Derived document classes begin their
// AddMappings with ServerObjectDocument::AddMappings(m), so their tables start with the five
// document keys (none uploadable).
class ServerObjectDocument : public ServerRecord<ServerObjectDocument, ServerObjectBase> {
public:
    template <class T>
    static void AddMappings(MappingBuilder<T>& m) {
        m.AddMapping("object_id", &ServerObjectDocument::objectID)
            .AddMapping("object_type", &ServerObjectDocument::objectType)
            .AddMapping("deleted_on", &ServerObjectDocument::deletedOn)
            .AddMapping("created_on", &ServerObjectDocument::createdOn)
            .AddMapping("updated_on", &ServerObjectDocument::updatedOn);
    }

    // True when other is none or not a document; false when other refuses to be overwritten;
    // otherwise whether other is older (its updatedOn is less than this one's).
    bool IsNewer(const ServerObjectBase* other) const override;
    // A temporary document of the given id, typed with the factory's name for its class.
    void Initialise(const std::string& objectId) override;
    // Reads only the five document keys.
    void ParseResponePartial(const JsonTable& table, bool initEmptyArrays) override;
    std::optional<std::string> GetObjectID() const override { return objectID; }
    virtual bool DisableOverwriteCache() const { return false; }

    std::string objectID;
    std::string objectType;
    int64_t deletedOn = 0;  // epoch milliseconds
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    bool isTempObject = false;
};

}  // namespace BNServer
