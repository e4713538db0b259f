#pragma once
#include <memory>

#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/Ref.h"

class CosmeticData;

namespace engine {
class Image;
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// Shows the next (or the equipped) cosmetic and "unlocked/total"; a press equips the next one. Shown
// only while more than one cosmetic is unlocked.
class CosmeticButton : public BNCore::BaseBehaviour {
public:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    static void Reflect(engine::TypeInfo<CosmeticButton>& t);

    // Bound in the template.
    void OnCosmticButtonPressed();
    void UpdateVisuals();
    void CheckIsActive();

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> m_cosmeticIcon;
    engine::Ref<engine::Text> m_cosmeticLabel;  // authored, not written
    engine::Ref<engine::Text> m_unlockNumDisplay;
    bool m_displayNextItem = true;
    std::shared_ptr<CosmeticData> m_activeCosmeticData;
};
