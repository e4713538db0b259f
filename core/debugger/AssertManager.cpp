/*
 * Queues reported errors and shows them one at a time, with game time frozen while a dialog is up.
 * ShowNext moves the front entry into a new dialog, whose close callback records an ignore and
 * calls ShowNext again, so the queue drains by itself.
 */
#include "core/debugger/AssertManager.h"

#include <utility>

#include "core/utils/Encryption.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore::Debugging {

void AssertManager::Reflect(engine::TypeInfo<AssertManager>&) {}

void AssertManager::HandleError(const std::string& message, const std::string& stackTrace) {
    const std::string text = message + "\n" + stackTrace;
    const std::string key = Encryption::CalculateMD5Hash(text);
    if (m_ignoredKeys.count(key)) return;
    m_errors.push_back({text, key});
    // While a dialog is up the error only waits; that dialog's close callback fetches it.
    if (!m_assertDialog) ShowNext();
}

// Keys are checked again because an error can be ignored after it was queued: with A shown and A,
// B waiting, ignoring A drops the second A and shows B.
void AssertManager::ShowNext() {
    while (!m_errors.empty() && m_ignoredKeys.count(m_errors.front().encrypt)) m_errors.pop_front();
    if (m_errors.empty()) return;
    ErrorContainer next = std::move(m_errors.front());
    m_errors.pop_front();
    engine::GameObject* object = engine::GameObject::Create("Assert");
    auto* dialog = object->AddComponent<AssertDialog>();
    m_assertDialog = engine::Ref<AssertDialog>(dialog);
    engine::Ref<AssertManager> self(this);
    dialog->Show(std::move(next), [self](const ErrorContainer& error, bool ignored) {
        if (!self) return;
        if (ignored) self->m_ignoredKeys.insert(error.encrypt);
        self->m_assertDialog = {};
        self->ShowNext();
    });
}

void AssertDialog::Reflect(engine::TypeInfo<AssertDialog>&) {}

void AssertDialog::Show(AssertManager::ErrorContainer error,
                        std::function<void(const AssertManager::ErrorContainer&, bool)> closed) {
    m_errorContainer = std::move(error);
    m_closedCallback = std::move(closed);
    m_previousTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void AssertDialog::Close(bool ignore) {
    // Restored before the callback, which may open the next dialog; that one would otherwise save
    // 0 as the previous scale.
    engine::Time::SetTimeScale(m_previousTimeScale);
    // The callback and the error move to locals because the members must not be used once the
    // object is destroyed.
    auto closed = std::move(m_closedCallback);
    const AssertManager::ErrorContainer error = m_errorContainer;
    engine::Object::DestroyImmediate(GetGameObject());
    if (closed) closed(error, ignore);
}

}  // namespace BNCore::Debugging
