/*
 * Runs one tab of the store's category row. The screen spawns the tab from a prefab and calls
 * Config, which ties it to a category and fills in its picture and label. A click goes back to the
 * screen, which rebuilds the item buttons and tells the old and new tabs to change their look.
 */
#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"

#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisationscreen/ObjectCustomisationScreen.h"
#include "framework/extensions/AnimatorHelper.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ObjectCustomisationCategoryUIItem::Reflect(engine::TypeInfo<ObjectCustomisationCategoryUIItem>& t) {
    t.Field("m_animator", &ObjectCustomisationCategoryUIItem::m_animator)
        .Field("m_displayImage", &ObjectCustomisationCategoryUIItem::m_displayImage)
        .Field("m_displayText", &ObjectCustomisationCategoryUIItem::m_displayText);
}

void ObjectCustomisationCategoryUIItem::Awake() {
    m_button = GetComponent<engine::Button>();
    if (!m_button) return;
    // The listener holds a Ref and not a bare this, so a click that arrives after the tab is gone
    // does nothing.
    engine::Ref<ObjectCustomisationCategoryUIItem> self = this;
    m_button->OnClick().AddListener([self] {
        if (self) self->TabClicked();
    });
}

void ObjectCustomisationCategoryUIItem::Config(
    ObjectCustomisationScreen* objectCustomisationScreen,
    std::shared_ptr<ObjectCustomisationCategoryData> categoryData) {
    m_screen = objectCustomisationScreen;
    m_categoryData = std::move(categoryData);
    if (!m_categoryData) return;
    // A category with no picture or an empty text leaves the prefab's own content in place.
    if (m_displayImage && m_categoryData->displayImage)
        m_displayImage->SetSprite(m_categoryData->displayImage);
    if (m_displayText && !m_categoryData->displayText.empty())
        m_displayText->SetText(m_categoryData->displayText);
}

void ObjectCustomisationCategoryUIItem::TabClicked() {
    // The screen goes first, so listeners to the event below find the item buttons already
    // switched.
    if (m_screen) m_screen->CategoryTabPressed(this);
    ObjectCustomisationEvents::SendCategorySelected(m_categoryData);
}

void ObjectCustomisationCategoryUIItem::SetSelected() {
    if (m_animator) m_animator->Play(ANIM_SELECTED);
}

void ObjectCustomisationCategoryUIItem::SetDeselected() {
    if (m_animator) m_animator->Play(ANIM_NORMAL);
}
