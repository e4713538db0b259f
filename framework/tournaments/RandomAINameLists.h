#pragma once
#include <string>
#include <vector>

namespace BNGameplay {

// The built-in computer-opponent names: 455 general and 271 restricted, 484 distinct in all, each
// at most 13 characters.
const std::vector<std::string>& BuiltInAINames();
const std::vector<std::string>& BuiltInAINamesRestricted();

}  // namespace BNGameplay
