#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/LifeToken.h"
#include "platform/engine/Object.h"

namespace BNCore {

// How the facade and the boot hold a service: either a plain object they share the ownership of, or
// a component the world owns, which reads as none once it is destroyed. Empty reads as none.
template <class T>
class ServiceRef {
public:
    ServiceRef() = default;
    ServiceRef(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> ServiceRef(std::shared_ptr<U> owned)
        : m_pointer(owned.get()), m_owned(std::move(owned)) {}

    // A service that lives as a component: held without ownership, gone when the component is.
    template <class C>
    requires std::is_convertible_v<C*, T*> && std::is_base_of_v<engine::Object, C>
    static ServiceRef OfComponent(C* component) {
        ServiceRef ref;
        if (component && component->IsAlive()) {
            ref.m_pointer = component;
            ref.m_life = component->GetLifeToken();
        }
        return ref;
    }

    // A service that outlives every holder (a service of the engine world): held without ownership.
    static ServiceRef Borrowed(T* service) {
        ServiceRef ref;
        ref.m_pointer = service;
        return ref;
    }

    T* Get() const { return m_pointer && engine::IsAlive(m_life) ? m_pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<T> m_owned;
    engine::LifeToken m_life;
};

// Stores `given` only into a still-empty field: a service, once held, is never replaced.
template <class T>
void StoreIfEmpty(ServiceRef<T>& field, const ServiceRef<T>& given) {
    if (!field) field = given;
}

}  // namespace BNCore
