/*
 * Tests a cached record against a search, type first and then each field's text; with no fieldData
 * the type alone decides.
 */
#include "backend/cache/CacheSearchCriteria.h"

namespace BNServer {

bool CacheSearchCriteria::Matches(ServerObjectBase& record) const {
    if (!isOfType || !isOfType(record)) return false;
    for (const auto& [key, text] : fieldData) {
        const std::optional<JsonValue> value = record.GenerateValue(key);
        const std::string* held = value ? value->TryGet<std::string>() : nullptr;
        if (held == nullptr || *held != text) return false;
    }
    return true;
}

}  // namespace BNServer
