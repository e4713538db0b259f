/*
 * Declares the tab that links one category to the screen's tab row. Awake finds the button, Config
 * supplies the screen and category, and from then on clicks go to the screen, which answers
 * through SetSelected and SetDeselected.
 */
#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ObjectCustomisationCategoryData;
class ObjectCustomisationScreen;

namespace BNGameplay {
class AnimatorHelper;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One category tab of the customisation screen; a click selects its category.
class ObjectCustomisationCategoryUIItem : public engine::Behaviour {
public:
    static constexpr const char* ANIM_NORMAL = "Normal";
    static constexpr const char* ANIM_SELECTED = "Selected";

    static void Reflect(engine::TypeInfo<ObjectCustomisationCategoryUIItem>& t);

    void Config(ObjectCustomisationScreen* objectCustomisationScreen,
                std::shared_ptr<ObjectCustomisationCategoryData> categoryData);
    virtual void TabClicked();
    virtual void SetSelected();
    virtual void SetDeselected();

    // Null until Config has supplied a category. The screen uses this same pointer as its lookup
    // key for the tab.
    const std::shared_ptr<ObjectCustomisationCategoryData>& categoryData() const { return m_categoryData; }
    // Null before Awake, or when the object carries no Button.
    engine::Button* button() const { return m_button.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<BNGameplay::AnimatorHelper> m_animator;
    engine::Ref<engine::Image> m_displayImage;
    engine::Ref<engine::Text> m_displayText;
    engine::Ref<engine::Button> m_button;
    engine::Ref<ObjectCustomisationScreen> m_screen;
    std::shared_ptr<ObjectCustomisationCategoryData> m_categoryData;
};
