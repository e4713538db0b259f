/*
 * Registers the row layout for reflection, with the fields its base class declares.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(TypeInfo<HorizontalLayoutGroup>& t) {
    t.Inherit<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
