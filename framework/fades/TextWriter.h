#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Types a message into a label one character per step. A one-letter rich-text tag ("<b>...</b>")
// appears whole, content included, in a single step; a talk sound plays on every second step.
class TextWriter : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float DEFAULT_TYPE_SPEED = 0.015f;

    static void Reflect(engine::TypeInfo<TextWriter>& t);

    // Restarts typing with `text`; `callback` runs once the whole message is shown.
    void SetText(const std::string& text, float typeSpeed = DEFAULT_TYPE_SPEED, Callback callback = {});
    // Shows the whole message at once; the callback is not called.
    void FinishMessage();
    void ClearMessage();

    // The index just past a one-letter tag group starting with the "<" at `i` (the character after
    // the closing tag's letter), or `i` when the text there is not such a group. Never reads past
    // the end of `text`.
    static size_t TagGroupEnd(const std::string& text, size_t i);

protected:
    void Awake() override;

private:
    engine::Routine Type(Callback callback);
    void PlayTalkSound();

    engine::Ref<engine::Text> m_textComp;
    bool m_sound = false;
    std::string m_message;
    float m_typeSpeed = DEFAULT_TYPE_SPEED;
};

}  // namespace BNGameplay
