/*
 * Reads the error table with fallbacks, so callers need no check first.
 */
#include "backend/requests/CoreServerTypes.h"

namespace BNCore {

int32_t ServerError::Code() const {
    const JsonValue* code = m_table.Find("code");
    // A code that is not a readable number also gives -1, just like a missing one.
    if (code == nullptr) return -1;
    if (const int32_t* value = code->TryGet<int32_t>()) return *value;
    if (std::optional<int64_t> wide = code->ToInt64()) return static_cast<int32_t>(*wide);
    return -1;
}

std::string ServerError::Status() const {
    const JsonValue* status = m_table.Find("status");
    const std::string* text = status ? status->TryGet<std::string>() : nullptr;
    return text ? *text : std::string();
}

}  // namespace BNCore
