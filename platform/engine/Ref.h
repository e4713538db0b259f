#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectTable.h"

namespace engine {

// A handle to an object of the current world: reads as none once the object is destroyed, and
// never names an object of another world or a later occupant of the same slot. The check is O(1).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.Get()); }

    T* Get() const { return ObjectTable::IsLive(m_id) ? m_pointer : nullptr; }
    explicit operator bool() const { return ObjectTable::IsLive(m_id); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    ObjectId GetId() const { return m_id; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* object) {
        m_pointer = object;
        m_id = {};
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        if (base && base->IsAlive()) {
            m_id = base->GetId();
        } else {
            m_pointer = nullptr;
        }
    }

    ObjectId m_id;
    T* m_pointer = nullptr;
};

}  // namespace engine
