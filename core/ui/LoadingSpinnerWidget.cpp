/*
 * Counts pending requests and switches the spinner and its companion objects on with the first and
 * off with the last.
 */
#include "core/ui/LoadingSpinnerWidget.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void LoadingSpinnerWidget::Reflect(engine::TypeInfo<LoadingSpinnerWidget>& t) {
    t.Field("m_turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

void LoadingSpinnerWidget::Awake() {
    Clear();
}

void LoadingSpinnerWidget::AddRequest() {
    ++m_numPendingRequests;
    Show(true);
}

void LoadingSpinnerWidget::RemoveRequest() {
    // A surplus call takes the count from 0 to -1, and Clear puts it back to 0, so the next
    // AddRequest still counts from 1.
    if (--m_numPendingRequests <= 0) Clear();
}

void LoadingSpinnerWidget::Clear() {
    m_numPendingRequests = 0;
    Show(false);
}

void LoadingSpinnerWidget::Show(bool visible) {
    for (engine::Ref<engine::GameObject>& object : m_turnOnObjects) {
        if (engine::GameObject* shown = object.Get()) shown->SetActive(visible);
    }
    GetGameObject()->SetActive(visible);
}

}  // namespace BNCore
