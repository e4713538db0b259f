#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "backend/mapping/ServerObjectBase.h"

namespace BNServer {

// A search of the cached documents: records of a class (or a class derived from it) whose full
// written table (ServerObjectBase::GenerateHashTable(false)) holds, under every key of fieldData,
// exactly that text (a value that is not text never equals).
class CacheSearchCriteria {
public:
    template <class T>
    static std::shared_ptr<CacheSearchCriteria> Of(std::map<std::string, std::string> fieldData = {},
                                                   bool includeInServerResponse = false) {
        auto criteria = std::make_shared<CacheSearchCriteria>();
        criteria->type = std::type_index(typeid(T));
        criteria->isOfType = [](const ServerObjectBase& record) {
            return dynamic_cast<const T*>(&record) != nullptr;
        };
        criteria->fieldData = std::move(fieldData);
        criteria->includeInServerResponse = includeInServerResponse;
        return criteria;
    }

    bool Matches(ServerObjectBase& record) const;

    std::type_index type = std::type_index(typeid(ServerObjectBase));
    // "the record is a `type` or derived from it"; none matches nothing.
    std::function<bool(const ServerObjectBase&)> isOfType;
    std::map<std::string, std::string> fieldData;
    // Also apply the search to the answers of the call that carries it.
    bool includeInServerResponse = false;
};

}  // namespace BNServer
