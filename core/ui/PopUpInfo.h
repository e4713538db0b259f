#pragma once
#include <optional>
#include <string>

#include "core/ui/PopUpBase.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace BNCore {

// The information popup: a body text, replaced when the caller gives one.
class PopUpInfo : public PopUpBase {
public:
    static void Reflect(engine::TypeInfo<PopUpInfo>& t);
    void Init(const std::optional<std::string>& bodyTextOverride);

private:
    engine::Ref<engine::Text> m_bodyText;
};

}  // namespace BNCore
