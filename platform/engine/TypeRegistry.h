#pragma once
#include <string>
#include <string_view>

#include "platform/engine/TypeOf.h"

namespace engine {

// Names of the component and data-asset types authored files may use. Registering is explicit
// (each module lists its types once at start-up) and idempotent.
class TypeRegistry {
public:
    template <class T>
    static void Register() {
        Add(TypeOf<T>());
    }
    // Throws engine::Error when another type already has the record's name.
    static void Add(const TypeRecord& record);
    static const TypeRecord* Find(std::string_view name);
};

}  // namespace engine
