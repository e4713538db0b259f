/*
 * Types a message into a label through the Type coroutine, which adds one character or one tag
 * group and then waits. SetText stops the running routine, stores the message and speed, and
 * starts a new one that reads both members at every step. FinishMessage stops typing and shows the
 * stored message, while ClearMessage only empties the label and leaves typing running.
 */
#include "framework/fades/TextWriter.h"

#include <utility>

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Text.h"

namespace BNGameplay {

void TextWriter::Reflect(engine::TypeInfo<TextWriter>& t) {
    t.Field("m_textComp", &TextWriter::m_textComp)
        .Field("m_sound", &TextWriter::m_sound)
        .Field("m_message", &TextWriter::m_message)
        .Field("m_typeSpeed", &TextWriter::m_typeSpeed);
}

void TextWriter::Awake() {
    // An authored label takes precedence over one found on this object.
    if (!m_textComp) m_textComp = GetGameObject()->GetComponent<engine::Text>();
    if (engine::Text* label = m_textComp.Get()) label->SetText("");
}

void TextWriter::SetText(const std::string& text, float typeSpeed, Callback callback) {
    StopAllCoroutines();
    if (engine::Text* label = m_textComp.Get()) label->SetText("");
    m_message = text;
    m_typeSpeed = typeSpeed;
    StartCoroutine(Type(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllCoroutines();
    if (engine::Text* label = m_textComp.Get()) label->SetText(m_message);
}

void TextWriter::ClearMessage() {
    if (engine::Text* label = m_textComp.Get()) label->SetText("");
}

size_t TextWriter::TagGroupEnd(const std::string& text, size_t i) {
    // "<x>" needs its ">" inside the text; a trailing "<" or "<x" is a plain character.
    if (i >= text.size() || text[i] != '<' || i + 2 >= text.size() || text[i + 2] != '>') return i;
    const char letter = text[i + 1];
    // For a b tag around the text hi at i = 0, the search starts at 3, finds the closing tag at 5
    // and returns 8, the index of its last bracket.
    for (size_t close = i + 3; close + 2 < text.size(); ++close) {
        // The closing letter needs one more character after it (its ">").
        if (text[close] == '<' && text[close + 1] == '/' && text[close + 2] == letter) {
            return close + 3 < text.size() ? close + 3 : i;
        }
    }
    return i;
}

void TextWriter::PlayTalkSound() {
    BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
    BNAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (!sounds) return;
    ::Brenlo::PlaySFX(&sounds->Talk, 0, true, false, {}, BNCore::AudioAccess::CHANNEL_SFX, 1.0f);
}

engine::Routine TextWriter::Type(Callback callback) {
    for (size_t i = 0;; ++i) {
        if (i >= m_message.size()) {
            // Reached after the wait that follows the last character; an empty message gets here
            // on the first pass.
            if (callback) callback();
            co_return;
        }
        engine::Text* label = m_textComp.Get();
        // Continues from what the label holds, not from a slice of m_message, so text cleared
        // during typing does not come back.
        std::string shown = label ? label->GetText() : std::string();
        shown += m_message[i];
        if (m_message[i] == '<' && label && label->GetSupportRichText()) {
            const size_t end = TagGroupEnd(m_message, i);
            if (end != i) {
                // The opening bracket is already in shown, so copying starts at i + 1. In the
                // example above that is 8 characters, and the loop then moves on to index 9.
                shown.append(m_message, i + 1, end - i);
                i = end;
            }
        }
        if (label) label->SetText(shown);
        // Starting from false, the first step is silent and the second plays. SetText does not
        // reset the flag, so the alternation carries over between messages.
        if (m_sound) PlayTalkSound();
        m_sound = !m_sound;
        co_await engine::WaitForSeconds{m_typeSpeed};
    }
}

}  // namespace BNGameplay
