/*
 * Looks up a reflected type's fields and methods by exact name with a linear scan; the first match
 * wins and a miss gives nullptr.
 */
#include "platform/engine/TypeRecord.h"

namespace engine {

const FieldRecord* TypeRecord::FindField(std::string_view fieldName) const {
    for (const FieldRecord& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

const MethodRecord* TypeRecord::FindMethod(std::string_view methodName) const {
    for (const MethodRecord& method : methods) {
        if (method.name == methodName) return &method;
    }
    return nullptr;
}

}  // namespace engine
