/*
 * Holds the layer names and the symmetric table of which layers interact, one 16-bit mask per
 * layer. Load reads the file under the assets root and Parse checks it strictly, throwing an Error
 * that starts with the file name. DefineNames then passes the names on to Layers, but only for a
 * table that came from a file.
 */
#include "platform/physics/PhysicsLayers.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ResourceCache.h"

namespace engine {

namespace {
// An empty name never matches, so unnamed slots cannot be found or used in a pair.
int IndexOf(const std::array<std::string, PhysicsLayers::COUNT>& names, const std::string& name) {
    for (int i = 0; i < PhysicsLayers::COUNT; ++i) {
        if (!name.empty() && names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}
}  // namespace

PhysicsLayers::PhysicsLayers() {
    // Without a file, all mask bits are set and layers interact by default.
    m_masks.fill(0xFFFF);
}

PhysicsLayers PhysicsLayers::Parse(const std::string& text, const std::string& file) {
    PhysicsLayers table;
    // A parsed table starts from the opposite default: only the pairs it lists interact, so
    // leaving out "pairs" means none do.
    table.m_masks.fill(0);
    table.m_fromFile = true;
    // The outer try puts the file name before every Error raised inside; the inner one first turns
    // a JSON syntax failure into an Error so that it gets the prefix too.
    try {
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            throw Error(std::string("not valid JSON: ") + e.what());
        }
        if (!document.is_object() || !document.contains("layers") || !document["layers"].is_array()) {
            throw Error("expected {\"layers\": [...], \"pairs\": [...]}");
        }
        // Refusing unknown members means a misspelt "pairs" fails instead of silently turning off
        // all contacts.
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "layers" && it.key() != "pairs")
                throw Error("unknown member \"" + it.key() + "\"");
        }
        const auto& layers = document["layers"];
        if (layers.size() > static_cast<size_t>(COUNT)) {
            throw Error("at most " + std::to_string(COUNT) + " layers, found " +
                        std::to_string(layers.size()));
        }
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].is_string()) throw Error("layers[" + std::to_string(i) + "] must be text");
            const auto name = layers[i].get<std::string>();
            // Only the slots filled so far hold names, so this finds earlier duplicates. Empty
            // names may repeat, which lets a file skip layer numbers.
            if (!name.empty() && IndexOf(table.m_names, name) >= 0) {
                throw Error("layer name '" + name + "' is used twice");
            }
            table.m_names[i] = name;
        }
        if (document.contains("pairs")) {
            const auto& pairs = document["pairs"];
            if (!pairs.is_array()) throw Error("\"pairs\" must be a list");
            for (size_t i = 0; i < pairs.size(); ++i) {
                const auto& pair = pairs[i];
                const std::string where = "pairs[" + std::to_string(i) + "]";
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    throw Error(where + " must be two layer names");
                }
                const int a = IndexOf(table.m_names, pair[0].get<std::string>());
                const int b = IndexOf(table.m_names, pair[1].get<std::string>());
                if (a < 0) throw Error(where + ": unknown layer '" + pair[0].get<std::string>() + "'");
                if (b < 0) throw Error(where + ": unknown layer '" + pair[1].get<std::string>() + "'");
                // Both directions are set to keep Interact symmetric. With layers A, B, C and the
                // pair A, C, the mask of A gains 4 and that of C gains 1. A layer paired with
                // itself sets its own bit.
                table.m_masks[static_cast<size_t>(a)] |= static_cast<uint16_t>(1u << b);
                table.m_masks[static_cast<size_t>(b)] |= static_cast<uint16_t>(1u << a);
            }
        }
    } catch (const Error& e) {
        throw Error(file + ": " + e.what());
    }
    return table;
}

std::optional<PhysicsLayers> PhysicsLayers::Load(const std::string& assetsRoot) {
    const std::string file = assetsRoot + "/" + FILE;
    // A missing file is an allowed case and gives no table, while one that exists but cannot be
    // read is an error.
    if (!ResourceCache::FileExists(file)) return std::nullopt;
    const auto text = ResourceCache::ReadFile(file);
    if (!text) throw Error(file + ": cannot be read");
    return Parse(*text, file);
}

const std::string& PhysicsLayers::Name(int layer) const {
    // Static, so the reference returned for an out-of-range layer stays valid after the call.
    static const std::string NONE;
    return layer >= 0 && layer < COUNT ? m_names[static_cast<size_t>(layer)] : NONE;
}

uint16_t PhysicsLayers::Mask(int layer) const {
    return layer >= 0 && layer < COUNT ? m_masks[static_cast<size_t>(layer)] : 0;
}

bool PhysicsLayers::Interact(int a, int b) const {
    // b is checked before it is used as a shift count; a bad a gets an empty mask from Mask.
    return b >= 0 && b < COUNT && (Mask(a) & (1u << b)) != 0;
}

void PhysicsLayers::DefineNames() const {
    if (!m_fromFile) return;
    // Every slot is passed on, unnamed ones included, with its index as the layer number.
    for (int i = 0; i < COUNT; ++i) Layers::Define(i, m_names[static_cast<size_t>(i)]);
}

}  // namespace engine
