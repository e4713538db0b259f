#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/FieldTraits.h"

namespace engine {

// A set of layers as bits (bit n = layer n). Authored as a list of layer names.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The mask of the named layers; throws engine::Error for a name no layer has.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

template <>
struct FieldTraits<LayerMask> {
    // ["Enemy", "World"]; an unknown name fails the load.
    static void Read(LayerMask& out, const nlohmann::json& j, ReadContext& context);
    static void Copy(const LayerMask& source, LayerMask& target, RemapContext&) { target = source; }
    static void ToRecord(const LayerMask& value, nlohmann::ordered_json& out) { out = value.value; }
    static void FromRecord(LayerMask& value, const nlohmann::json& j);
};

}  // namespace engine
