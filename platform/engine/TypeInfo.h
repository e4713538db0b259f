/*
 * Builds the closures through which code that knows a type only by its TypeRecord can read, copy
 * and record its fields and call its methods. TypeOf creates the record once and hands it to the
 * type's Reflect, whose chained calls append entries in call order. The closures take a void
 * pointer that must point at a T, and cast it to T before going on to the base that owns the
 * member. Inherit wraps the entries of a base record so that they accept a T as well.
 */
#pragma once
// The member templates of TypeInfo: include this in the file that defines a type's Reflect.
#include <any>
#include <type_traits>

#include "platform/engine/EventBinding.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/FieldTraitsMath.h"
#include "platform/engine/TypeOf.h"

namespace engine {

template <class T>
template <class C, class M>
TypeInfo<T>& TypeInfo<T>::Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or one of its bases");
    static_assert(detail::Authorable<M>, "this field type cannot be reflected");
    FieldRecord field;
    field.name = name;
    // The cast goes through T because a void pointer carries no type: with multiple inheritance C
    // may lie at an offset inside T, and casting straight to C would miss it.
    field.read = [member](void* self, const nlohmann::json& value, ReadContext& context) {
        FieldTraits<M>::Read(static_cast<C*>(static_cast<T*>(self))->*member, value, context);
    };
    field.copy = [member](const void* source, void* target, RemapContext& remap) {
        FieldTraits<M>::Copy(static_cast<const C*>(static_cast<const T*>(source))->*member,
                             static_cast<C*>(static_cast<T*>(target))->*member, remap);
    };
    field.toRecord = [member](const void* self, nlohmann::ordered_json& out) {
        FieldTraits<M>::ToRecord(static_cast<const C*>(static_cast<const T*>(self))->*member, out);
    };
    field.fromRecord = [member](void* self, const nlohmann::json& value) {
        FieldTraits<M>::FromRecord(static_cast<C*>(static_cast<T*>(self))->*member, value);
    };
    m_record.fields.push_back(std::move(field));
    return *this;
}

template <class T>
template <class C>
TypeInfo<T>& TypeInfo<T>::Method(const char* name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or one of its bases");
    MethodRecord record;
    record.name = name;
    // The argument is ignored, so a binding that supplies one can still call a method without
    // parameters.
    record.call = [method](void* self, const std::any&) {
        (static_cast<C*>(static_cast<T*>(self))->*method)();
    };
    m_record.methods.push_back(std::move(record));
    return *this;
}

// Stores a call that unpacks its argument from std::any. An exact type match is tried first, then
// int and float are converted for arithmetic parameters, and anything else throws.
template <class T>
template <class C, class A>
TypeInfo<T>& TypeInfo<T>::Method(const char* name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or one of its bases");
    using Arg = std::remove_cvref_t<A>;
    MethodRecord record;
    record.name = name;
    record.takesArgument = true;
    // Reference and const are stripped, so a method taking const std::string& is recorded as
    // taking std::string, the type a std::any would hold.
    record.argumentType = typeid(Arg);
    // The closure owns a copy of the name, so its error messages don't depend on how long the
    // caller's pointer stays valid.
    const std::string methodName = name;
    record.call = [method, methodName](void* self, const std::any& argument) {
        C* target = static_cast<C*>(static_cast<T*>(self));
        if (!argument.has_value()) {
            // A missing argument becomes a default value, such as 0 for an int parameter; a type
            // without a default constructor throws instead.
            if constexpr (std::is_default_constructible_v<Arg>) {
                (target->*method)(Arg{});
                return;
            } else {
                throw Error(methodName + " needs an argument");
            }
        }
        if (const Arg* value = std::any_cast<Arg>(&argument)) {
            (target->*method)(*value);
            return;
        }
        if constexpr (std::is_arithmetic_v<Arg>) {
            // Authored numbers arrive as whatever the binding held; convert between number kinds.
            if (const auto* i = std::any_cast<int>(&argument)) return (target->*method)(static_cast<Arg>(*i));
            if (const auto* f = std::any_cast<float>(&argument))
                return (target->*method)(static_cast<Arg>(*f));
        }
        throw Error("argument of the wrong type for " + methodName);
    };
    // The reader stays unset for types that can't be authored or default constructed; such methods
    // can still be called with a ready-made std::any.
    if constexpr (detail::Authorable<Arg>) {
        if constexpr (std::is_default_constructible_v<Arg>) {
            record.readArgument = [](const nlohmann::json& value, ReadContext& context) -> std::any {
                Arg argument{};
                FieldTraits<Arg>::Read(argument, value, context);
                return argument;
            };
        }
    }
    m_record.methods.push_back(std::move(record));
    return *this;
}

// Asking TypeOf for the base builds its record on first use, so base types need no registration
// order.
template <class T>
template <class B>
TypeInfo<T>& TypeInfo<T>::Inherit() {
    static_assert(std::is_base_of_v<B, T>, "Inherit names a base class");
    const TypeRecord& base = TypeOf<B>();
    // This overwrites the order set so far, so ExecutionOrder must come after Inherit in the chain
    // to take effect.
    m_record.executionOrder = base.executionOrder;
    for (const FieldRecord& f : base.fields) {
        FieldRecord field;
        field.name = f.name;
        // The base closure expects a pointer to B, so the wrapper converts from T first. It
        // captures its own copy of the base entry.
        field.read = [f](void* self, const nlohmann::json& v, ReadContext& c) {
            f.read(static_cast<B*>(static_cast<T*>(self)), v, c);
        };
        field.copy = [f](const void* s, void* t, RemapContext& r) {
            f.copy(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(t)), r);
        };
        field.toRecord = [f](const void* s, nlohmann::ordered_json& out) {
            f.toRecord(static_cast<const B*>(static_cast<const T*>(s)), out);
        };
        field.fromRecord = [f](void* s, const nlohmann::json& v) {
            f.fromRecord(static_cast<B*>(static_cast<T*>(s)), v);
        };
        m_record.fields.push_back(std::move(field));
    }
    for (const MethodRecord& m : base.methods) {
        // The copy keeps the argument type and reader, which don't involve the object; only the
        // call needs its pointer converted.
        MethodRecord method = m;
        method.call = [m](void* self, const std::any& a) {
            m.call(static_cast<B*>(static_cast<T*>(self)), a);
        };
        m_record.methods.push_back(std::move(method));
    }
    return *this;
}

}  // namespace engine
