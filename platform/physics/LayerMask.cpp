/*
 * Turns lists of layer names into bit masks, from code or from authored JSON, and leaves the name
 * lookups to Layers. Authored data uses names, while records hold the raw number.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Error.h"
#include "platform/engine/Layers.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) throw Error("unknown layer '" + std::string(name) + "'");
        // Shifting an unsigned 1 keeps layer 31 clear of signed overflow. Layers 3 and 5 give 8 |
        // 32 = 40, and a repeated name changes nothing.
        bits |= static_cast<int>(1u << layer);
    }
    return bits;
}

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Layers::LayerToName(layer);
}

void FieldTraits<LayerMask>::Read(LayerMask& out, const nlohmann::json& j, ReadContext&) {
    if (!j.is_array()) throw Error("a layer mask is a list of layer names, found " + JsonKind(j));
    int bits = 0;
    for (const auto& name : j) {
        if (!name.is_string()) throw Error("a layer mask lists layer names, found " + JsonKind(name));
        const int layer = Layers::NameToLayer(name.get<std::string>());
        if (layer < 0) throw Error("unknown layer '" + name.get<std::string>() + "'");
        bits |= static_cast<int>(1u << layer);
    }
    // Assigned only once every name has resolved, so a throw leaves the old mask in place. An
    // empty list gives 0, which selects no layer.
    out.value = bits;
}

void FieldTraits<LayerMask>::FromRecord(LayerMask& value, const nlohmann::json& j) {
    value.value = detail::ReadNumber<int>(j);
}

}  // namespace engine
