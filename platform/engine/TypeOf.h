#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRecord.h"

namespace engine {

class Component;

// The builder a type's static Reflect function fills: fields, bindable methods, execution order.
// The member templates are defined in TypeInfo.h, which only the file defining Reflect includes.
template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeRecord& record) : m_record(record) {}

    // A reflected field: authored in scenes, copied by Instantiate, written by the record serializer.
    template <class C, class M>
    TypeInfo& Field(const char* name, M C::*member);
    // A method authored bindings and named messages may call.
    template <class C>
    TypeInfo& Method(const char* name, void (C::*method)());
    template <class C, class A>
    TypeInfo& Method(const char* name, void (C::*method)(A));
    // Fields and methods of a reflected base class.
    template <class B>
    TypeInfo& Inherit();
    // Lower runs first; the default is 0.
    TypeInfo& ExecutionOrder(int order) {
        m_record.executionOrder = order;
        return *this;
    }
    // The name scenes use; by default the class name without its namespace.
    TypeInfo& Name(std::string name) {
        m_record.name = std::move(name);
        return *this;
    }

private:
    TypeRecord& m_record;
};

std::string ShortTypeName(const std::type_info& type);

template <class T>
const TypeRecord& TypeOf() {
    static const TypeRecord record = [] {
        TypeRecord r;
        r.name = ShortTypeName(typeid(T));
        r.type = typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                r.create = [] { return std::unique_ptr<Component>(new T()); };
            }
            r.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        }
        if constexpr (std::is_base_of_v<Asset, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                r.createAsset = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
            }
            r.fromAsset = [](Asset* a) -> void* { return static_cast<T*>(a); };
        }
        if constexpr (requires(TypeInfo<T> & info) { T::Reflect(info); }) {
            TypeInfo<T> info(r);
            T::Reflect(info);
        }
        return r;
    }();
    return record;
}

}  // namespace engine
