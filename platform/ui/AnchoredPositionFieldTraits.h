/*
 * Links the field to reading, copying and recording. Reading from authored data or a record fills
 * only the stored value, while copying and recording prefer the owner's live position whenever an
 * owner is set.
 */
#pragma once
// The authored form of AnchoredPositionField: [x, y], copied as the owner's current position.
#include "platform/engine/FieldTraitsMath.h"
#include "platform/ui/AnchoredPositionField.h"
#include "platform/ui/RectTransform.h"

namespace engine {

template <>
struct FieldTraits<AnchoredPositionField> {
    static void Read(AnchoredPositionField& out, const nlohmann::json& j, ReadContext& context) {
        FieldTraits<Vector2>::Read(out.value, j, context);
    }
    static void Copy(const AnchoredPositionField& source, AnchoredPositionField& target, RemapContext&) {
        // Only the value is written: the target keeps its own owner pointer and does not take over
        // the source's.
        target.value = source.owner ? source.owner->GetAnchoredPosition() : source.value;
    }
    static void ToRecord(const AnchoredPositionField& field, nlohmann::ordered_json& out) {
        FieldTraits<Vector2>::ToRecord(field.owner ? field.owner->GetAnchoredPosition() : field.value, out);
    }
    static void FromRecord(AnchoredPositionField& field, const nlohmann::json& j) {
        FieldTraits<Vector2>::FromRecord(field.value, j);
    }
};

}  // namespace engine
