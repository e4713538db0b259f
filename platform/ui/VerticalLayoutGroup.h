#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// The active children in a column, top to bottom, in sibling order.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeInfo<VerticalLayoutGroup>& t);
    void Arrange() override { ArrangeAlong(true); }
};

}  // namespace engine
