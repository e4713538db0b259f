/*
 * Types messages into a text label step by step and checks what the label shows on the way. The
 * fixture puts a label and a writer on one object, and Type() runs the writer with a delay of
 * zero, sampling the label before each Step() until the completion callback arrives. The tests
 * compare those samples, or just their number, and also call the tag scan TagGroupEnd() directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fades/TextWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/framework/fades/FadesWorld.h"

namespace {

using BNGameplay::TextWriter;

class TextWriterTest : public FadesWorld {
protected:
    TextWriterTest() {
        engine::GameObject* object = engine::GameObject::Create("Writer");
        m_label = object->AddComponent<engine::Text>();
        // The text is set before the writer is added, so that a test can see the writer empty it.
        m_label->SetText("authored");
        m_writer = object->AddComponent<TextWriter>();
    }

    // What the label shows at each step until the callback, typing one step per frame.
    std::vector<std::string> Type(const std::string& message) {
        bool done = false;
        std::vector<std::string> shown;
        m_writer->SetText(message, 0.0f, [&] { done = true; });
        // Reading before stepping makes the first entry what SetText() shows at once. The complete
        // text is recorded as well, because the callback comes in a later step than the last
        // character. The limit of 100 frames ends the loop if the callback never comes.
        for (int frame = 0; frame < 100 && !done; ++frame) {
            shown.push_back(m_label->GetText());
            Step();
        }
        EXPECT_TRUE(done) << message;
        return shown;
    }

    engine::Text* m_label = nullptr;
    TextWriter* m_writer = nullptr;
};

TEST_F(TextWriterTest, AOneLetterTagAppearsWholeInOneStep) {
    EXPECT_EQ(m_label->GetText(), "");  // emptied when it wakes
    EXPECT_EQ(Type("a<b>bold</b>c"), (std::vector<std::string>{"a", "a<b>bold</b>", "a<b>bold</b>c"}));
}

TEST_F(TextWriterTest, TextThatIsNotAOneLetterTagIsTypedCharacterByCharacter) {
    struct Case {
        const char* message;
        size_t steps;
    };
    // Each expected count is the length of the message: an unclosed, mismatched or longer tag gets
    // no grouping.
    for (const Case& c : {Case{"a<bc>", 5}, Case{"x<", 2}, Case{"x<b", 3}, Case{"<b>open", 7},
                          Case{"<b>x</b", 7}, Case{"<b>x</i>", 8}}) {
        const std::vector<std::string> shown = Type(c.message);
        ASSERT_EQ(shown.size(), c.steps) << c.message;
        EXPECT_EQ(shown.back(), c.message);
    }
}

TEST_F(TextWriterTest, WithoutRichTextTheTagIsTypedPlainly) {
    m_label->SetSupportRichText(false);
    EXPECT_EQ(Type("<b>x</b>").size(), 8u);
}

TEST_F(TextWriterTest, TheTagScanNeverReadsPastTheEnd) {
    EXPECT_EQ(TextWriter::TagGroupEnd("<", 0), 0u);
    EXPECT_EQ(TextWriter::TagGroupEnd("<b", 0), 0u);
    EXPECT_EQ(TextWriter::TagGroupEnd("<b>", 0), 0u);
    EXPECT_EQ(TextWriter::TagGroupEnd("<b>x</b", 0), 0u);
    // The result is the index of the group's last character, here 7 of 8. Where no complete group
    // starts, the given index comes back unchanged, even when it lies past the end.
    EXPECT_EQ(TextWriter::TagGroupEnd("<b>x</b>", 0), 7u);
    EXPECT_EQ(TextWriter::TagGroupEnd("ab", 5), 5u);
}

TEST_F(TextWriterTest, FinishShowsEverythingWithoutTheCallbackAndClearEmpties) {
    bool called = false;
    m_writer->SetText("hello", 0.5f, [&] { called = true; });
    Step();
    m_writer->FinishMessage();
    EXPECT_EQ(m_label->GetText(), "hello");
    Step(200);
    EXPECT_FALSE(called);
    m_writer->ClearMessage();
    EXPECT_EQ(m_label->GetText(), "");
}

}  // namespace
