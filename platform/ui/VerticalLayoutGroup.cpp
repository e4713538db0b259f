/*
 * Reflects the column layout, which has no fields beyond its base's.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void VerticalLayoutGroup::Reflect(TypeInfo<VerticalLayoutGroup>& t) {
    t.Inherit<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
