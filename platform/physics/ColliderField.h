#pragma once
#include "platform/engine/FieldTraits.h"

namespace engine {

class Collider2D;

namespace detail {
// Throws engine::Error when the collider's values, or the layer of its object, are unfit for the
// 2D world. Defined with Collider2D.
void ValidateCollider(const Collider2D& collider);
}  // namespace detail

// An authored value of a 2D collider. Reading it also validates the collider, so a collider on a
// layer the 2D world cannot hold (above 15), or with a negative size, fails the load of its file
// (the fields of a file are read after all of its objects, layers included, exist).
template <class V>
struct ColliderField {
    ColliderField(const Collider2D* owner, V initial) : value(initial), m_owner(owner) {}
    ColliderField(const ColliderField&) = delete;
    ColliderField& operator=(const ColliderField&) = delete;

    V value;

private:
    template <class>
    friend struct FieldTraits;
    const Collider2D* m_owner;
};

template <class V>
struct FieldTraits<ColliderField<V>> {
    static void Read(ColliderField<V>& out, const nlohmann::json& j, ReadContext& context) {
        FieldTraits<V>::Read(out.value, j, context);
        detail::ValidateCollider(*out.m_owner);
    }
    static void Copy(const ColliderField<V>& source, ColliderField<V>& target, RemapContext& remap) {
        FieldTraits<V>::Copy(source.value, target.value, remap);
    }
    static void ToRecord(const ColliderField<V>& field, nlohmann::ordered_json& out) {
        FieldTraits<V>::ToRecord(field.value, out);
    }
    static void FromRecord(ColliderField<V>& field, const nlohmann::json& j) {
        FieldTraits<V>::FromRecord(field.value, j);
    }
};

}  // namespace engine
