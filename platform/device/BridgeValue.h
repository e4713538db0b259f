#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A handle to an object on the Android side of the bridge: its class name and an id the bridge
// hands out. The null handle (id 0) names nothing.
class AndroidObject {
public:
    AndroidObject() = default;
    AndroidObject(std::string className, uint64_t id) : m_className(std::move(className)), m_id(id) {}

    const std::string& ClassName() const { return m_className; }
    uint64_t Id() const { return m_id; }
    bool IsNull() const { return m_id == 0; }
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const AndroidObject&) const = default;

private:
    std::string m_className;
    uint64_t m_id = 0;
};

// One argument or answer of a bridge call: nothing, a boolean, an int, a text or an object.
class BridgeValue {
public:
    BridgeValue() = default;
    BridgeValue(bool value) : m_value(value) {}
    BridgeValue(int value) : m_value(value) {}
    BridgeValue(std::string value) : m_value(std::move(value)) {}
    BridgeValue(const char* value) : m_value(std::string(value)) {}
    BridgeValue(AndroidObject value) : m_value(std::move(value)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(m_value); }
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_value);
    }
    // The value when it is a T, else null.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&m_value);
    }
    // "nothing", "bool", "int", "text" or "object": for error messages.
    const char* KindName() const;

private:
    std::variant<std::monostate, bool, int, std::string, AndroidObject> m_value;
};

using BridgeArgs = std::vector<BridgeValue>;

// The name used in messages for an answer type.
template <class T>
constexpr const char* BridgeKindName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    if constexpr (std::is_same_v<T, int>) return "int";
    if constexpr (std::is_same_v<T, std::string>) return "text";
    if constexpr (std::is_same_v<T, AndroidObject>) return "object";
    return "nothing";
}

namespace detail {
[[noreturn]] void ThrowBadBridgeArg(std::size_t index, const char* wanted, const char* found);
}

// Argument `index` as a T, for handlers. Throws engine::Error naming the argument when it is
// missing or of another kind; the bridge turns that into a logged error and a default answer.
template <class T>
const T& BridgeArg(const BridgeArgs& args, std::size_t index) {
    if (index < args.size()) {
        if (const T* value = args[index].Get<T>()) return *value;
        detail::ThrowBadBridgeArg(index, BridgeKindName<T>(), args[index].KindName());
    }
    detail::ThrowBadBridgeArg(index, BridgeKindName<T>(), "nothing");
}

}  // namespace engine
