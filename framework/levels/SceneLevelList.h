#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/FieldTraits.h"

namespace BNGameplay {

// The levels of a scene list: a plain vector whose authored form must hold at least one entry, so
// an asset authored with an empty list fails its load with a named error instead of failing (or
// dividing by zero) at its first use.
template <class E>
class SceneLevelList : public std::vector<E> {
public:
    using std::vector<E>::vector;
};

}  // namespace BNGameplay

namespace engine {

template <class E>
struct FieldTraits<BNGameplay::SceneLevelList<E>> {
    using List = std::vector<E>;

    static void Read(BNGameplay::SceneLevelList<E>& out, const nlohmann::json& j, ReadContext& context) {
        FieldTraits<List>::Read(out, j, context);
        if (out.empty()) throw Error("a scene list needs at least one level");
    }
    static void Copy(const BNGameplay::SceneLevelList<E>& source, BNGameplay::SceneLevelList<E>& target,
                     RemapContext& remap) {
        FieldTraits<List>::Copy(source, target, remap);
    }
    static void ToRecord(const BNGameplay::SceneLevelList<E>& value, nlohmann::ordered_json& out) {
        FieldTraits<List>::ToRecord(value, out);
    }
    static void FromRecord(BNGameplay::SceneLevelList<E>& value, const nlohmann::json& j) {
        FieldTraits<List>::FromRecord(value, j);
    }
};

}  // namespace engine
