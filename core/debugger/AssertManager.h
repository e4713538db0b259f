#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore::Debugging {

class AssertDialog;

// Collects errors to show one at a time in an "Assert" dialog; present for tools, never started by
// this game. An error is keyed by the MD5 of its message and stack trace; an ignored key is never
// queued again.
class AssertManager : public engine::Behaviour {
public:
    struct ErrorContainer {
        std::string message;
        std::string encrypt;  // the MD5 key
    };

    static void Reflect(engine::TypeInfo<AssertManager>& t);

    void HandleError(const std::string& message, const std::string& stackTrace);
    void Ignore(const std::string& key) { m_ignoredKeys.insert(key); }
    size_t QueuedCount() const { return m_errors.size(); }
    AssertDialog* ShownDialog() const { return m_assertDialog.Get(); }

private:
    void ShowNext();

    std::deque<ErrorContainer> m_errors;
    std::set<std::string> m_ignoredKeys;
    engine::Ref<AssertDialog> m_assertDialog;
};

// The shown error: "ASSERT" with the message and the buttons "IGNORE" and "CLOSE". Game time stands
// still (scale 0) while it shows; either button puts the previous scale back and closes it.
class AssertDialog : public engine::Behaviour {
public:
    static constexpr const char* TITLE = "ASSERT";
    static constexpr const char* IGNORE_BUTTON = "IGNORE";
    static constexpr const char* CLOSE_BUTTON = "CLOSE";

    static void Reflect(engine::TypeInfo<AssertDialog>& t);

    void Show(AssertManager::ErrorContainer error,
              std::function<void(const AssertManager::ErrorContainer&, bool)> closed);
    const AssertManager::ErrorContainer& Error() const { return m_errorContainer; }
    void PressIgnore() { Close(true); }
    void PressClose() { Close(false); }

private:
    void Close(bool ignore);

    AssertManager::ErrorContainer m_errorContainer;
    float m_previousTimeScale = 1.0f;
    std::function<void(const AssertManager::ErrorContainer&, bool ignored)> m_closedCallback;
};

}  // namespace BNCore::Debugging
