#pragma once
#include <vector>

#include "platform/engine/TypeInfo.h"

namespace BNCore {

// The record a saved list is stored as: {"savedList": [...]}, through the engine's record
// serializer (so elements may be numbers, text, booleans or reflected records).
template <class T>
struct SavedList {
    std::vector<T> m_savedList;

    static void Reflect(engine::TypeInfo<SavedList>& t) { t.Field("savedList", &SavedList::m_savedList); }
};

}  // namespace BNCore
