#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// The active children in a row, left to right, in sibling order.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeInfo<HorizontalLayoutGroup>& t);
    void Arrange() override { ArrangeAlong(false); }
};

}  // namespace engine
