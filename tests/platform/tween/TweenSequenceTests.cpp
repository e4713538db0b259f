// Sequences: item order, hand-over inside one step, kill and tie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using engine::Ease;
using engine::GameObject;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// Callbacks write their name and the frame they ran in to a journal, as in "first@2", so one
// comparison checks order, timing and that nothing ran twice. Tests must advance time through
// Frame rather than Step, or the frame numbers fall behind.
class TweenSequence : public TestWorld {
protected:
    void SetUp() override {
        m_object = GameObject::Create("Target");
        m_target = m_object->GetTransform();
    }
    Tween Linear(Tween tween) { return tween.SetEase(Ease::Linear); }
    void Note(const std::string& what) { m_journal.push_back(what + "@" + std::to_string(m_frame)); }
    void Frame(int count = 1, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so callbacks that run inside the first step note frame 1.
            ++m_frame;
            Step(1, seconds);
        }
    }
    GameObject* m_object = nullptr;
    Transform* m_target = nullptr;
    std::vector<std::string> m_journal;
    int m_frame = 0;
};

TEST_F(TweenSequence, ItemsRunInOrderAndEachReadsItsStartWhenItBegins) {
    Sequence sequence = Tweens::CreateSequence();
    // The timeline in steps of 0.25 s: the first move ends at 0.5 s (frame 2), the interval at
    // 0.75 s (frame 3), where the callback runs at once, and the second move at 1.25 s (frame 5),
    // which also completes the sequence.
    sequence.Append(Linear(Tweens::Move(m_target, {2, 0, 0}, 0.5f)).OnComplete([&] { Note("first"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { Note("callback"); })
        .Append(Linear(Tweens::Move(m_target, {2, 2, 0}, 0.5f)).OnComplete([&] { Note("second"); }));
    sequence.OnComplete([&] { Note("sequence"); });

    Frame();
    EXPECT_EQ(m_target->GetPosition(), Vector3(1, 0, 0));
    Frame(2);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"first@2", "callback@3"}));
    Frame();
    // The second move starts where the first ended, not where the object was at creation.
    EXPECT_EQ(m_target->GetPosition(), Vector3(2, 1, 0));
    Frame(3);
    // In the shared last frame the item completes before its sequence does.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"first@2", "callback@3", "second@5", "sequence@5"}));
    EXPECT_EQ(m_target->GetPosition(), Vector3(2, 2, 0));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, TimeLeftByAnItemGoesToTheNextInTheSameStep) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(Tweens::Move(m_target, {2, 0, 0}, 0.5f)))
        .Append(Linear(Tweens::Move(m_target, {2, 2, 0}, 0.5f)));
    sequence.OnComplete([&] { Note("done"); });
    Frame(1, 0.3);
    // 0.3 s of a 0.5 s move over 2 units: 2 * 0.6 = 1.2.
    EXPECT_NEAR(m_target->GetPosition().x, 1.2f, 1e-5f);
    Frame(1, 0.3);  // the first ends at 0.5 s; 0.1 s of the second
    EXPECT_NEAR(m_target->GetPosition().x, 2.0f, 1e-6f);
    // 0.1 s of 0.5 s over 2 units gives 0.4. Had the second move waited for the next step, y would
    // still be 0.
    EXPECT_NEAR(m_target->GetPosition().y, 0.4f, 1e-5f);
    Frame(1, 0.3);
    // At 0.9 s the second move still has 0.1 s to go.
    EXPECT_TRUE(m_journal.empty());
    Frame(1, 0.3);  // 1.2 s: both items done
    EXPECT_EQ(m_journal, (std::vector<std::string>{"done@4"}));
}

// A sequence and its items live and die together: killing either one ends both, and no completion
// or later callback runs.
TEST_F(TweenSequence, KillingTheSequenceOrAnItemStopsEverythingSilently) {
    for (bool killItem : {false, true}) {
        SCOPED_TRACE(killItem ? "item" : "sequence");
        m_target->SetPosition({0, 0, 0});
        m_journal.clear();
        Sequence sequence = Tweens::CreateSequence();
        Tween item = Linear(Tweens::Move(m_target, {1, 0, 0}, 1)).OnComplete([&] { Note("item"); });
        sequence.Append(item).AppendCallback([&] { Note("callback"); });
        sequence.OnComplete([&] { Note("sequence"); });
        Frame();
        EXPECT_TRUE(item.IsActive());
        if (killItem) {
            item.Kill();
        } else {
            sequence.Kill();
        }
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_FALSE(item.IsActive());
        // Another 1.5 s, long enough for the item to have ended and the callback to have run if
        // either were still alive.
        Frame(6);
        EXPECT_TRUE(m_journal.empty());
        // The object stays where the single step before the kill left it.
        EXPECT_FLOAT_EQ(m_target->GetPosition().x, 0.25f);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenSequence, ADestroyedItemTargetOrTiedObjectStopsTheSequence) {
    GameObject* tie = GameObject::Create("Tie");
    Transform* other = GameObject::Create("Other")->GetTransform();
    Sequence tied = Tweens::CreateSequence();
    // The item moves an object that is never destroyed here, so the loss of the linked object is
    // the one thing that can stop this sequence.
    tied.Append(Tweens::Move(other, {1, 0, 0}, 1)).AppendCallback([&] { Note("tied"); });
    tied.SetLink(tie);
    Sequence onTarget = Tweens::CreateSequence();
    onTarget.Append(Tweens::Move(m_target, {1, 0, 0}, 1)).AppendCallback([&] { Note("target"); });
    Frame();
    engine::Object::Destroy(tie);
    engine::Object::Destroy(m_object);
    // Two seconds, twice the length of either move, so a surviving sequence would have reached its
    // callback.
    Frame(8);
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(tied.IsActive());
    EXPECT_FALSE(onTarget.IsActive());
}

// The refusals depend on state that builds up from line to line: move belongs to sequence,
// sequence belongs to outer, and after the frame both outer and the lone tween have started.
// Moving a check to another place can change the reason it throws.
TEST_F(TweenSequence, BadAppendsAreRefused) {
    Sequence sequence = Tweens::CreateSequence();
    Tween move = Tweens::Move(m_target, {1, 0, 0}, 1);
    sequence.Append(move);
    EXPECT_THROW(sequence.Append(move), engine::Error) << "already in a sequence";
    EXPECT_THROW(sequence.Append(sequence), engine::Error);
    Sequence outer = Tweens::CreateSequence();
    outer.Append(sequence);
    EXPECT_THROW(sequence.Append(outer), engine::Error) << "a sequence inside itself";
    EXPECT_THROW(sequence.SetEase(Ease::InQuad), engine::Error);
    EXPECT_THROW(sequence.AppendInterval(-1), engine::Error);
    Tween started = Tweens::Move(GameObject::Create("B")->GetTransform(), {1, 0, 0}, 1);
    Frame();
    // A new sequence takes the tween here, so the refusal comes from the tween having started and
    // not from the sequence.
    EXPECT_THROW(Tweens::CreateSequence().Append(started), engine::Error) << "already started";
    EXPECT_THROW(outer.AppendInterval(1), engine::Error) << "the sequence already started";
    // A default handle refers to no sequence, so there is nothing to append to.
    EXPECT_THROW(Sequence().AppendCallback([] {}), engine::Error) << "an empty handle";
}

}  // namespace
