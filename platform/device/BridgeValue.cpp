/*
 * Supplies the kind names and the error text used when a bridge value has the wrong type.
 */
#include "platform/device/BridgeValue.h"

#include "platform/engine/Error.h"

namespace engine {

const char* BridgeValue::KindName() const {
    // These words must match BridgeKindName, as messages set the two side by side.
    if (Holds<bool>()) return "bool";
    if (Holds<int>()) return "int";
    if (Holds<std::string>()) return "text";
    if (Holds<AndroidObject>()) return "object";
    return "nothing";
}

namespace detail {
void ThrowBadBridgeArg(std::size_t index, const char* wanted, const char* found) {
    throw Error("argument " + std::to_string(index) + " must be " + wanted + ", not " + found);
}
}  // namespace detail

}  // namespace engine
