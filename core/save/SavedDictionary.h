#pragma once
#include <vector>

#include "platform/engine/TypeInfo.h"

namespace BNCore {

// The record a saved dictionary is stored as: two parallel lists {"key": [...], "value": [...]}.
template <class K, class V>
struct SavedDictionary {
    std::vector<K> m_key;
    std::vector<V> m_value;

    static void Reflect(engine::TypeInfo<SavedDictionary>& t) {
        t.Field("key", &SavedDictionary::m_key).Field("value", &SavedDictionary::m_value);
    }
};

}  // namespace BNCore
