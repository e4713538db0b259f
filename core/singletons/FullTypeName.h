#pragma once
#include <string>
#include <typeinfo>

namespace BNCore {

// A type's name with its namespaces, joined by "." ("BNCore.CoroutineHelper"; "GameManager" for a
// type outside any namespace): what singletons name their objects after and configs are found by.
std::string FullTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

}  // namespace BNCore
