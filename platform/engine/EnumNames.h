#pragma once
#include <span>
#include <string_view>

namespace engine {

// Authored files name enum values. An enum opts in with a function found by argument-dependent
// lookup:  std::span<const engine::EnumName<Kind>> EnumNames(Kind);  Without it, numbers are read.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

}  // namespace engine
