/*
 * Chooses at compile time, from a field's C++ type, how the field is read, copied and saved. The
 * primary FieldTraits branches on the traits and concepts in detail; vectors recurse into their
 * element type and records into the entries of their type record, while a type that fits no branch
 * can have its own specialisation. Authored JSON is read strictly: an unknown key throws, and each
 * level puts its position in front of the message. The record form is looser about keys and holds
 * no references or assets.
 */
#pragma once
// How each kind of reflected field is read from authored JSON, copied by Instantiate (references
// into the copied tree remapped), and written/read by the record serializer.
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReadContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RemapContext.h"
#include "platform/engine/TypeOf.h"

namespace engine {

// The float's shortest decimal form as a double, so JSON text shows "0.1" rather than the
// double nearest to the float.
double FloatForJson(float value);
// Worded to finish an error message, as in "expected a number, found text".
std::string JsonKind(const nlohmann::json& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A plain value type with a static Reflect, handled field by field. Components and assets are
// excluded even if they have a Reflect, because fields hold them through Ref or shared_ptr, not by
// value.
template <class T>
concept IsRecord =
    !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T> && requires(TypeInfo<T> & info) {
    T::Reflect(info);
};

// True when a call to EnumNames with a value of E compiles; ReadEnum then accepts names as well as
// numbers.
template <class E>
concept HasEnumNames = requires(E e) {
    EnumNames(e);
};

// Converts without silent loss of kind or range: a boolean is not taken as a number, 3.0 is not
// taken as a whole number, and a value that does not fit N throws.
template <class N>
N ReadNumber(const nlohmann::json& j) {
    if constexpr (std::is_same_v<N, bool>) {
        if (!j.is_boolean()) throw Error("expected true or false, found " + JsonKind(j));
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<N>) {
        if (!j.is_number_integer()) throw Error("expected a whole number, found " + JsonKind(j));
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            // Compared at 64 bits before narrowing: 300 for a uint8_t is above 255 and throws,
            // where a bare cast would give 44.
            if (v > static_cast<uint64_t>(std::numeric_limits<N>::max())) throw Error("number out of range");
            return static_cast<N>(v);
        }
        const auto v = j.get<int64_t>();
        // The parser stores non-negative integers as unsigned, so parsed text gets here only with
        // negative numbers; JSON built in code may also hold positive signed ones. For an unsigned
        // N the sign is tested before the cast, since -1 would turn into a huge value.
        if constexpr (std::is_unsigned_v<N>) {
            if (v < 0) throw Error("number out of range");
            if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<N>::max())) {
                throw Error("number out of range");
            }
        } else {
            if (v < std::numeric_limits<N>::min() || v > std::numeric_limits<N>::max()) {
                throw Error("number out of range");
            }
        }
        return static_cast<N>(v);
    } else {
        if (!j.is_number()) throw Error("expected a number, found " + JsonKind(j));
        const double v = j.get<double>();
        // Tested while still a double, because converting a value beyond the range of N is
        // undefined. For float, 1e39 exceeds the maximum of about 3.4e38 and throws.
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<N>::max())) {
            throw Error("number out of range");
        }
        return static_cast<N>(v);
    }
}

// Names must match exactly, and an unknown one throws. Numbers are accepted for every enum and
// checked against the range of the underlying type, not against the listed values. Text for an
// enum without names fails in ReadNumber as not being a whole number.
template <class E>
E ReadEnum(const nlohmann::json& j) {
    if constexpr (HasEnumNames<E>) {
        if (j.is_string()) {
            const auto text = j.get<std::string>();
            for (const auto& entry : EnumNames(E{})) {
                if (entry.name == text) return entry.value;
            }
            throw Error("unknown value '" + text + "'");
        }
    }
    using U = std::underlying_type_t<E>;
    return static_cast<E>(ReadNumber<U>(j));
}

// Declared here because FieldTraits::Read uses it, and defined at the end, where the loading
// functions are known.
template <class T>
T* ResolveObjectRef(const nlohmann::json& j, ReadContext& context);
}  // namespace detail

template <class M>
struct FieldTraits;

namespace detail {
// Authored JSON can be read into an M (one of the kinds below, or a type with its own FieldTraits).
template <class M>
concept Authorable = requires(M& out, const nlohmann::json& j, ReadContext& context) {
    FieldTraits<M>::Read(out, j, context);
};

// Tells whether the primary template has a Read branch for M. A vector qualifies only if its
// element type does, through the primary template or its own specialisation, so a vector of raw
// pointers is not readable. Keep this in step with the branches of Read: a kind accepted here
// without a branch there ends up in ReadRecord.
template <class M>
constexpr bool PrimaryReadable() {
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string> ||
                  IsRef<M>::value || IsSharedPtr<M>::value || IsRecord<M>) {
        return true;
    } else if constexpr (IsVector<M>::value) {
        return Authorable<typename M::value_type>;
    } else {
        return false;
    }
}
}  // namespace detail

// The default handling for all kinds without a specialisation. Read takes authored JSON, Copy
// serves Instantiate, and ToRecord and FromRecord form a pair whose formats must match. The order
// of the branches matters, since the final else takes whatever is left.
template <class M>
struct FieldTraits {
    // Constrained rather than asserted, so that a bindable method whose argument has no authored
    // form (a pointer the event passes, say) can still be registered.
    static void Read(M& out, const nlohmann::json& j,
                     ReadContext& context) requires(detail::PrimaryReadable<M>()) {
        if constexpr (std::is_arithmetic_v<M>) {
            out = detail::ReadNumber<M>(j);
        } else if constexpr (std::is_enum_v<M>) {
            out = detail::ReadEnum<M>(j);
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!j.is_string()) throw Error("expected text, found " + JsonKind(j));
            out = j.get<std::string>();
        } else if constexpr (detail::IsVector<M>::value) {
            if (!j.is_array()) throw Error("expected a list, found " + JsonKind(j));
            // Filled apart from out, so a bad element leaves the old list in place. The index goes
            // in front of the inner message: a wrong speed in the third record reads "[2]: .speed:
            // expected a number, found text".
            M values(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                try {
                    FieldTraits<typename M::value_type>::Read(values[i], j[i], context);
                } catch (const Error& e) {
                    throw Error("[" + std::to_string(i) + "]: " + e.what());
                }
            }
            out = std::move(values);
        } else if constexpr (detail::IsRef<M>::value) {
            // The referenced type is taken from what Get() returns, and JSON null clears the
            // reference.
            out = detail::ResolveObjectRef<std::remove_pointer_t<decltype(out.Get())>>(j, context);
        } else if constexpr (detail::IsSharedPtr<M>::value) {
            using A = typename M::element_type;
            if (j.is_null()) {
                out = nullptr;
                return;
            }
            if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string()) {
                throw Error("expected {\"asset\": \"<path>\"}, found " + JsonKind(j));
            }
            const auto path = j["asset"].get<std::string>();
            // A missing asset and one of another type both give null here and share the error
            // below.
            auto asset = std::dynamic_pointer_cast<A>(LoadAssetForField(context, path));
            if (!asset) throw Error("no " + TypeOf<A>().name + " asset at '" + path + "'");
            out = std::move(asset);
        } else {
            ReadRecord(out, j, context);
        }
    }

    // Plain assignment would leave references pointing into the source tree, so every kind that
    // can contain one is taken apart here. The rest is assigned, which means that a shared_ptr
    // copy shares its asset with the source.
    static void Copy(const M& source, M& target, RemapContext& remap) {
        if constexpr (detail::IsRef<M>::value) {
            using T = std::remove_pointer_t<decltype(source.Get())>;
            T* original = source.Get();
            if (!original) {
                target = M();
                return;
            }
            const Object* base;
            // The remap works on Object pointers. A T that is not derived from Object, such as an
            // interface implemented by a component, is reached by a dynamic cast across to the
            // Object base.
            if constexpr (std::is_base_of_v<Object, T>) {
                base = original;
            } else {
                base = dynamic_cast<const Object*>(original);
            }
            // Cast back to T after the lookup; the reference becomes empty if the mapped object is
            // not a T.
            target = M(dynamic_cast<T*>(remap.Map(base)));
        } else if constexpr (detail::IsVector<M>::value) {
            target.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i) {
                FieldTraits<typename M::value_type>::Copy(source[i], target[i], remap);
            }
        } else if constexpr (detail::IsRecord<M>) {
            // The whole-value assignment carries over members that Reflect does not list. The loop
            // then copies the listed fields again so that their references are remapped, so it has
            // to come second.
            target = source;
            for (const FieldRecord& field : TypeOf<M>().fields) field.copy(&source, &target, remap);
        } else {
            target = source;
        }
    }

    // Enums are saved as their underlying number, never by name, which is what FromRecord expects.
    // Floats go through FloatForJson to stay short in the text.
    static void ToRecord(const M& value, nlohmann::ordered_json& out) {
        if constexpr (std::is_same_v<M, float>) {
            out = FloatForJson(value);
        } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
            out = value;
        } else if constexpr (std::is_enum_v<M>) {
            out = static_cast<std::underlying_type_t<M>>(value);
        } else if constexpr (detail::IsVector<M>::value) {
            out = nlohmann::ordered_json::array();
            for (const auto& element : value) {
                nlohmann::ordered_json item;
                FieldTraits<typename M::value_type>::ToRecord(element, item);
                out.push_back(std::move(item));
            }
        } else if constexpr (detail::IsRecord<M>) {
            out = nlohmann::ordered_json::object();
            for (const FieldRecord& field : TypeOf<M>().fields) field.toRecord(&value, out[field.name]);
        } else {
            out = nullptr;  // references and assets have no record form
        }
    }

    // Goes by the type's fields, not by the JSON keys: an absent field keeps its current value and
    // an unknown key is ignored. Kinds without a record form match no branch, so the null that
    // ToRecord wrote for them leaves the value untouched.
    static void FromRecord(M& value, const nlohmann::json& j) {
        if constexpr (std::is_arithmetic_v<M>) {
            value = detail::ReadNumber<M>(j);
        } else if constexpr (std::is_enum_v<M>) {
            value = static_cast<M>(detail::ReadNumber<std::underlying_type_t<M>>(j));
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!j.is_string()) throw Error("expected text, found " + JsonKind(j));
            value = j.get<std::string>();
        } else if constexpr (detail::IsVector<M>::value) {
            if (!j.is_array()) throw Error("expected a list, found " + JsonKind(j));
            M values(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                FieldTraits<typename M::value_type>::FromRecord(values[i], j[i]);
            value = std::move(values);
        } else if constexpr (detail::IsRecord<M>) {
            if (!j.is_object()) throw Error("expected an object, found " + JsonKind(j));
            for (const FieldRecord& field : TypeOf<M>().fields) {
                const auto it = j.find(field.name);
                if (it != j.end()) field.fromRecord(&value, *it);
            }
        }
    }

private:
    static std::shared_ptr<Asset> LoadAssetForField(ReadContext& context, const std::string& path);
    // Goes by the JSON keys, so a misspelt field name is reported instead of being ignored, and
    // fields that are not mentioned keep the values out came with. Fields are written straight
    // into out; after an error, those already read stay changed.
    static void ReadRecord(M& out, const nlohmann::json& j, ReadContext& context) {
        if (!j.is_object()) throw Error("expected an object, found " + JsonKind(j));
        const TypeRecord& type = TypeOf<M>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldRecord* field = type.FindField(it.key());
            if (!field) throw Error("." + it.key() + ": no such field in " + type.name);
            try {
                field->read(&out, it.value(), context);
            } catch (const Error& e) {
                throw Error("." + it.key() + ": " + e.what());
            }
        }
    }
};

std::shared_ptr<Asset> LoadAssetByPath(ReadContext& context, const std::string& path);
GameObject* LoadTemplateByPath(ReadContext& context, const std::string& path);

// A thin relay: the member is declared before LoadAssetByPath, so its body has to follow that
// declaration.
template <class M>
std::shared_ptr<Asset> FieldTraits<M>::LoadAssetForField(ReadContext& context, const std::string& path) {
    return LoadAssetByPath(context, path);
}

namespace detail {
// Turns a reference object into a live pointer: "asset" names a template, "ref" an object id known
// to the context, and "asset" wins if both are present. Null comes back only for JSON null;
// whatever cannot be found throws, so a broken reference is never mistaken for an empty one.
template <class T>
T* ResolveObjectRef(const nlohmann::json& j, ReadContext& context) {
    if (j.is_null()) return nullptr;
    if (!j.is_object())
        throw Error("expected {\"ref\": <id>} or {\"asset\": \"<path>\"}, found " + JsonKind(j));
    GameObject* object = nullptr;
    std::string where;
    if (j.contains("asset")) {
        if (!j["asset"].is_string()) throw Error("\"asset\" must be a path");
        where = "template '" + j["asset"].get<std::string>() + "'";
        object = LoadTemplateByPath(context, j["asset"].get<std::string>());
        if (!object) throw Error("no template at '" + j["asset"].get<std::string>() + "'");
    } else if (j.contains("ref")) {
        if (!j["ref"].is_number_integer()) throw Error("\"ref\" must be an object id");
        const auto id = j["ref"].get<int64_t>();
        where = "object " + std::to_string(id);
        object = context.ObjectById(id);
        if (!object) throw Error("dangling reference to object " + std::to_string(id));
    } else {
        throw Error("expected {\"ref\": <id>} or {\"asset\": \"<path>\"}");
    }
    // A GameObject reference ends here, and a "component" key beside it is not looked at.
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        T* match = nullptr;
        // With a name, that component must exist and also be a T: {"ref": 7, "component": "Door"}
        // fails with "object 7 has no Door" if it is missing. Without one, GetComponent picks by T
        // alone, so the name is needed to tell apart several components that fit T.
        if (j.contains("component")) {
            if (!j["component"].is_string()) throw Error("\"component\" must be a type name");
            const auto name = j["component"].get<std::string>();
            Component* component = object->FindComponentOfType(name);
            if (!component) throw Error(where + " has no " + name);
            match = dynamic_cast<T*>(component);
            if (!match) throw Error(where + "'s " + name + " is not a " + TypeOf<T>().name);
        } else {
            match = object->GetComponent<T>();
            if (!match) throw Error(where + " has no " + TypeOf<T>().name);
        }
        return match;
    }
}
}  // namespace detail

}  // namespace engine
