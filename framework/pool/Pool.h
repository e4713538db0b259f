#pragma once
#include <algorithm>
#include <deque>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace BNGameplay {

// Inactive copies of one template (a component of a template or live object) waiting under a default
// parent to be reused. Taking from an empty pool makes a new copy only when the pool is growable;
// copies carry exactly the template's name. Instances handed out belong to the caller until returned;
// the pool keeps no list of them.
template <class T>
requires std::is_base_of_v<engine::Component, T>
class Pool {
public:
    // Makes `initialSize` copies at once (none for 0 or less), each under `defaultParent` keeping its
    // local pose, inactive. Throws engine::Error without a template.
    Pool(bool dynamicSize, T* templateComponent, int initialSize, engine::Transform* defaultParent)
        : m_template(templateComponent), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
        if (!m_template) throw engine::Error("Pool needs a template");
        for (int i = 0; i < initialSize; ++i) {
            T* copy = engine::Instantiate(m_template.Get(), m_defaultParent.Get());
            if (!copy) throw engine::Error("Pool: the template could not be copied");
            Name(copy);
            copy->GetGameObject()->SetActive(false);
            m_elements.emplace_back(copy);
        }
    }

    // One queue per pool: a copy would hand the same idle instances out twice.
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    Pool(Pool&&) noexcept = default;
    Pool& operator=(Pool&&) noexcept = default;

    T* GetElement() { return GetElement(m_defaultParent.Get(), true); }
    // The oldest idle instance, or a new copy when the pool is empty and growable (else none), moved
    // under `newParent` (the default parent when none) as `worldPositionStays` says, and activated.
    T* GetElement(engine::Transform* newParent, bool worldPositionStays = true) {
        engine::Transform* parent = newParent ? newParent : m_defaultParent.Get();
        T* element = TakeIdle();
        if (!element) {
            if (!m_dynamicSize) return nullptr;
            element = MakeCopy(worldPositionStays);
            if (!element) return nullptr;
        }
        element->GetTransform()->SetParent(parent, worldPositionStays);
        element->GetGameObject()->SetActive(true);
        return element;
    }

    // Takes an instance back: under the default parent keeping its world pose, queued, deactivated.
    // An instance that is gone, or already idle here, is refused with a message (a second return
    // would hand the same instance to two callers).
    void ReturnElement(T* component) {
        const engine::Ref<T> element(component);
        if (!element) {
            engine::Log::Error("Pool::ReturnElement: the instance no longer exists");
            return;
        }
        if (std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end()) {
            engine::Log::Warning("Pool::ReturnElement: '" + component->GetGameObject()->GetName() +
                                 "' is already in the pool");
            return;
        }
        component->GetTransform()->SetParent(m_defaultParent.Get(), true);
        m_elements.push_back(element);
        component->GetGameObject()->SetActive(false);
    }

    // Destroys the idle instances; those handed out are untouched and may still be returned.
    void Clear() {
        for (const engine::Ref<T>& element : m_elements) {
            if (element) engine::Object::Destroy(element->GetGameObject());
        }
        m_elements.clear();
    }

    // Idle instances waiting in the queue.
    int IdleCount() const {
        return static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(),
                                              [](const engine::Ref<T>& element) { return bool(element); }));
    }
    bool IsDynamicSize() const { return m_dynamicSize; }
    engine::Transform* GetDefaultParent() const { return m_defaultParent.Get(); }

private:
    void Name(T* copy) const { copy->GetGameObject()->SetName(m_template->GetGameObject()->GetName()); }

    // The oldest queued instance still alive (one destroyed with its parent, say, is dropped).
    T* TakeIdle() {
        while (!m_elements.empty()) {
            T* element = m_elements.front().Get();
            m_elements.pop_front();
            if (element) return element;
        }
        return nullptr;
    }

    T* MakeCopy(bool worldPositionStays) {
        if (!m_template) {
            engine::Log::Error("Pool::GetElement: the template no longer exists");
            return nullptr;
        }
        T* copy = engine::Instantiate(m_template.Get());
        if (!copy) {
            engine::Log::Error("Pool::GetElement: the template could not be copied");
            return nullptr;
        }
        Name(copy);
        copy->GetTransform()->SetParent(m_defaultParent.Get(), worldPositionStays);
        return copy;
    }

    std::deque<engine::Ref<T>> m_elements;
    engine::Ref<T> m_template;
    bool m_dynamicSize = false;
    engine::Ref<engine::Transform> m_defaultParent;
};

}  // namespace BNGameplay
