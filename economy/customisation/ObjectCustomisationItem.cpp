#include "economy/customisation/ObjectCustomisationItem.h"

#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void ObjectCustomisationItem::Reflect(engine::TypeInfo<ObjectCustomisationItem>& t) {
    t.Field("m_data", &ObjectCustomisationItem::m_data)
        .Field("m_automaticallyUpdate", &ObjectCustomisationItem::m_automaticallyUpdate);
}

void ObjectCustomisationItem::Config() {
    // The subscription belongs to this component, so the handler never outlives it.
    m_itemEquipped = ObjectCustomisationEvents::ItemEquipped.Subscribe(
        [this](const ObjectCustomisationEvents::ItemPtr&) { UpdateVisibility(); });
    UpdateVisibility();
}

void ObjectCustomisationItem::Clean() {
    m_itemEquipped = engine::Subscription();
}

void ObjectCustomisationItem::OnDestroy() {
    Clean();
    BaseBehaviour::OnDestroy();
}

void ObjectCustomisationItem::ManuallyUpdate(bool enable) {
    GetGameObject()->SetActive(enable);
}

void ObjectCustomisationItem::UpdateVisibility() {
    if (!m_automaticallyUpdate || !m_data) return;
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!store) return;
    GetGameObject()->SetActive(store->Inventory().HasEquippedItem(m_data->clientID));
}
