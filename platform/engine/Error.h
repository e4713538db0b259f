#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The one error type of the product: thrown for bad input and broken invariants, contained by the
// engine around every callback, handler and routine step.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
