#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// One text line of a shop item (its name, or one of its upgrades' values).
class ShopItemInfo : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ShopItemInfo>& t);

    void SetText(const std::string& text);
    std::string GetText() const;

private:
    engine::Ref<engine::Text> m_text;
};
