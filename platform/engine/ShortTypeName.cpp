/*
 * Turns a type_info into a readable class name by demangling it and cutting off the namespace
 * prefix.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/TypeOf.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces (but not those inside template arguments).
    const size_t angle = name.find('<');
    // Searching back from the first '<' turns a::Box<b::C> into Box<b::C>; with no '<' the whole
    // name is searched.
    const size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace engine
