/*
 * Drives RoutineScheduler directly with a hand-made clock, so a test can stand between the passes
 * of a frame and see exactly when a routine goes on. Small coroutines report through pointers to
 * counters or traces in the test body, and Probe shows whether a coroutine's locals have been
 * destroyed. Because of those pointers, a counter used by a Probe must outlive the routine holding
 * it, which decides the order of declarations and the Clear calls in several tests. The fixture
 * also collects logged errors, since an exception inside a step is expected in the log rather than
 * at the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineScheduler;
using engine::WaitForEndOfFrame;
using engine::WaitForFrames;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::WaitUntil;

namespace {

using Trace = std::vector<std::string>;

// Steps frames the way the host does: clock first, then the resume pass, then the end-of-frame pass.
struct FakeFrames {
    // Held by reference, so the scheduler has to outlive this helper.
    RoutineScheduler& scheduler;
    engine::RoutineClock clock{};
    double timeScale = 1.0;

    // Moves the clock without resuming anything, so a test can start routines in the middle of a
    // frame, as an Update would. The default delta of 0.25 is exact in binary, so sums such as
    // 0.25 + 0.25 = 0.5 carry no rounding error.
    void Begin(double delta = 0.25) {
        ++clock.frameCount;
        // Only this clock depends on timeScale; realTime moves on by the full delta even at scale
        // zero.
        clock.scaledTime += delta * timeScale;
        clock.realTime += delta;
        scheduler.BeginFrame(clock);
    }
    void Resume() { scheduler.ResumeFrame(clock); }
    void End() { scheduler.ResumeEndOfFrame(); }
    // Runs one whole frame. Tests that need to look between the passes call Begin, Resume and End
    // themselves.
    void Step(double delta = 0.25) {
        Begin(delta);
        Resume();
        End();
    }
};

// Counts live instances, to see that stopped routines' locals are destroyed.
class Probe {
public:
    explicit Probe(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Probe() { --*m_alive; }
    // A copy would decrement the counter without having incremented it, so copying is ruled out.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

private:
    int* m_alive;
};

// The counter tells where the routine stands: 1 means it is at the wait, 2 means it has passed it.
// The wait is taken by value and so lives in the coroutine frame across the suspension.
template <class Wait>
Routine StepAroundWait(Wait wait, int* steps) {
    ++*steps;
    co_await wait;
    ++*steps;
}

// The shared_ptr is copied into the coroutine frame, so its use count reveals whether that frame
// still exists.
Routine KeepsParameter(std::shared_ptr<int> parameter, int* steps) {
    ++*steps;
    ++*parameter;
    co_await NextFrame{};
}

// The loop has no exit, so the Probe goes away only when the scheduler destroys the suspended
// coroutine.
Routine Forever(int* alive) {
    Probe probe{alive};
    for (;;) co_await NextFrame{};
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is shared by the whole process and captures this, so TearDown must put the old
        // one back before the fixture dies. Messages are copied into strings because a string_view
        // does not own its text.
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) m_errors.emplace_back(message);
        });
    }
    void TearDown() override { engine::Log::SetSink(m_previousSink); }

    RoutineScheduler m_scheduler;
    // Bound to the scheduler above it, so tests that use m_frames step m_scheduler and no other.
    FakeFrames m_frames{m_scheduler};
    Trace m_errors;

private:
    engine::Log::Sink m_previousSink;
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    int steps = 0;
    const RoutineHandle waiting = m_scheduler.Start(1, StepAroundWait(NextFrame{}, &steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(m_scheduler.IsRunning(waiting));

    // Ended during its first step: still a valid handle, naming nothing that runs.
    const RoutineHandle done = m_scheduler.Start(1, StepAroundWait(WaitForFrames{0}, &steps));
    // Zero frames means no suspension, so both increments happen inside Start: 1 + 2 = 3.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(done.IsValid());
    EXPECT_FALSE(m_scheduler.IsRunning(done));
    // Stopping a routine that has already ended is harmless; the one still counted is the first,
    // waiting routine.
    m_scheduler.Stop(done);
    EXPECT_EQ(m_scheduler.RunningCount(), 1u);

    // Nothing runs before Start, and a routine dropped unstarted frees its parameters.
    auto parameter = std::make_shared<int>(0);
    { Routine unstarted = KeepsParameter(parameter, &steps); }
    // The body did not run, and the use count back at 1 shows that the copy in the dropped
    // coroutine was released.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(*parameter, 0);
    EXPECT_EQ(parameter.use_count(), 1);

    // An empty Routine has no coroutine to run, and this misuse reaches the caller as an
    // exception, unlike a throw from inside a step.
    EXPECT_THROW(m_scheduler.Start(1, Routine{}), engine::Error);
}

// When the step after the co_await runs, counted from the frame the routine was started in (during
// its Update, before the resume pass). -1 = inside Start; 0 = later in the start frame (always wrong).
struct WaitCase {
    const char* name;
    // A factory rather than a ready Routine, so the coroutine is bound to the counter of the loop
    // pass that runs it.
    std::function<Routine(int*)> make;
    double delta;
    int resumesInFrame;
};

TEST_F(RoutineTest, WaitsResumeInTheRightFrame) {
    // Waits in seconds end in the first frame whose elapsed time reaches them: 0.5 takes two
    // frames of 0.25, and 0.6 takes three (0.75). Zero or negative seconds still cost one frame,
    // while zero or negative frame counts cost none. In the float case, three steps of 0.1f sum to
    // about 0.3000000045, just short of 0.3f at about 0.3000000119, yet frame 3 is expected, so
    // the comparison has to tolerate rounding.
    const WaitCase cases[] = {
        {"frames 0 at once", [](int* s) { return StepAroundWait(WaitForFrames{0}, s); }, 0.25, -1},
        {"frames -2 at once", [](int* s) { return StepAroundWait(WaitForFrames{-2}, s); }, 0.25, -1},
        {"frames 1", [](int* s) { return StepAroundWait(WaitForFrames{1}, s); }, 0.25, 1},
        {"frames 3", [](int* s) { return StepAroundWait(WaitForFrames{3}, s); }, 0.25, 3},
        {"next frame", [](int* s) { return StepAroundWait(NextFrame{}, s); }, 0.25, 1},
        {"seconds 0", [](int* s) { return StepAroundWait(WaitForSeconds{0.0}, s); }, 0.25, 1},
        {"seconds -1", [](int* s) { return StepAroundWait(WaitForSeconds{-1.0}, s); }, 0.25, 1},
        {"real seconds 0", [](int* s) { return StepAroundWait(WaitForSecondsRealtime{0.0}, s); }, 0.25, 1},
        {"seconds 0.5", [](int* s) { return StepAroundWait(WaitForSeconds{0.5}, s); }, 0.25, 2},
        {"seconds 0.6", [](int* s) { return StepAroundWait(WaitForSeconds{0.6}, s); }, 0.25, 3},
        {"seconds 0.3 in float steps", [](int* s) { return StepAroundWait(WaitForSeconds{0.3f}, s); }, 0.1f,
         3},
        {"real seconds 0.5", [](int* s) { return StepAroundWait(WaitForSecondsRealtime{0.5}, s); }, 0.25, 2},
        {"until already true", [](int* s) { return StepAroundWait(WaitUntil{[] { return true; }}, s); }, 0.25,
         1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineScheduler scheduler;
        FakeFrames frames{scheduler};
        int steps = 0;
        // A marker for "not resumed", outside the values the loop can store.
        int resumed = -100;
        // Opens frame 0 before Start, which puts the start in the middle of a frame.
        frames.Begin(c.delta);
        scheduler.Start(1, c.make(&steps));
        if (steps == 2) resumed = -1;
        // Pass 0 finishes the frame that is already open, hence no second Begin. The loop gives up
        // after frame 5, beyond the longest expected wait of 3.
        for (int frame = 0; frame <= 5 && steps < 2; ++frame) {
            if (frame > 0) frames.Begin(c.delta);
            frames.Resume();
            if (steps == 2) resumed = frame;
            frames.End();
            // Adding 1000 keeps the frame number readable in the failure message while making sure
            // it cannot match an expected value.
            if (steps == 2 && resumed == -100) resumed = 1000 + frame;  // in the end-of-frame pass: wrong
        }
        EXPECT_EQ(resumed, c.resumesInFrame);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(scheduler.RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    int scaled = 0;
    int real = 0;
    m_frames.timeScale = 0.0;
    // Only the clocks move here; the routines start after it, so their waits are measured from
    // this point.
    m_frames.Begin();
    m_scheduler.Start(1, StepAroundWait(WaitForSeconds{0.5}, &scaled));
    m_scheduler.Start(1, StepAroundWait(WaitForSecondsRealtime{0.5}, &real));
    m_frames.Resume();
    m_frames.End();
    // Real time since the start is now 0.25, half the wait; the next step brings it to 0.5 and
    // ends it.
    m_frames.Step();
    EXPECT_EQ(real, 1);
    m_frames.Step();
    EXPECT_EQ(real, 2);
    // Ten more frames at scale zero add nothing to scaled time, so the scaled routine stays at its
    // wait.
    for (int i = 0; i < 10; ++i) m_frames.Step();
    EXPECT_EQ(scaled, 1);

    m_frames.timeScale = 1.0;  // the pause did not count towards the wait
    // Scaled time gains 0.25 here and 0.25 in the next step, so the 0.5 wait ends on the second
    // one, as if the pause had not happened.
    m_frames.Step();
    EXPECT_EQ(scaled, 1);
    m_frames.Step();
    EXPECT_EQ(scaled, 2);
}

// Awaits again right after counting, which would loop forever if the end pass also served waits
// made during that pass.
Routine CountEndsOfFrame(int* ends) {
    for (;;) {
        co_await WaitForEndOfFrame{};
        ++*ends;
    }
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFramesEndPassThenEachFrame) {
    int ends = 0;
    m_frames.Begin();
    m_scheduler.Start(1, CountEndsOfFrame(&ends));
    // The ordinary resume pass must leave end-of-frame waiters alone, so the count is still zero.
    m_frames.Resume();
    EXPECT_EQ(ends, 0);
    m_frames.End();
    EXPECT_EQ(ends, 1);  // awaited again during the end pass: waits for the next frame's
    m_frames.Begin();
    m_frames.Resume();
    EXPECT_EQ(ends, 1);
    m_frames.End();
    EXPECT_EQ(ends, 2);
}

// The predicate runs once per frame until it holds and is then dropped: two checks while closed, a
// third that lets the routine go on, and no fourth.
TEST_F(RoutineTest, WaitUntilResumesInThePassWherePredicateHolds) {
    bool open = false;
    int checks = 0;
    int steps = 0;
    m_scheduler.Start(1, StepAroundWait(WaitUntil{[&] {
                                            ++checks;
                                            return open;
                                        }},
                                        &steps));
    EXPECT_EQ(checks, 0);  // first checked in the next frame
    m_frames.Step();
    m_frames.Step();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(steps, 1);
    open = true;
    m_frames.Step();
    EXPECT_EQ(steps, 2);
    m_frames.Step();
    EXPECT_EQ(checks, 3);
}

// With frames at 0 this ends within its first step; with 1 or more it suspends, and the awaiting
// parent with it.
Routine Child(Trace* trace, int frames) {
    trace->push_back("child start");
    co_await WaitForFrames{frames};
    trace->push_back("child end");
}

Routine Parent(Trace* trace, int childFrames) {
    trace->push_back("parent start");
    co_await Child(trace, childFrames);
    trace->push_back("parent after child");
    co_await NextFrame{};
    trace->push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndParentContinuesWhenItEnds) {
    Trace trace;
    m_scheduler.Start(1, Parent(&trace, 1));
    EXPECT_EQ(trace, (Trace{"parent start", "child start"}));
    // Parent and child count as separate running routines, although Start was called only once.
    EXPECT_EQ(m_scheduler.RunningCount(), 2u);
    // The child ends in this pass and the parent goes on in the same pass, without losing a frame
    // to the handover.
    m_frames.Step();
    EXPECT_EQ(trace, (Trace{"parent start", "child start", "child end", "parent after child"}));
    m_frames.Step();
    EXPECT_EQ(trace.back(), "parent end");
    EXPECT_EQ(m_scheduler.RunningCount(), 0u);

    Trace inlineTrace;
    m_scheduler.Start(1, Parent(&inlineTrace, 0));  // the child ends in its first step: no suspension
    EXPECT_EQ(inlineTrace, (Trace{"parent start", "child start", "child end", "parent after child"}));
    // The child is already gone; the one left is the parent, waiting for its next frame.
    EXPECT_EQ(m_scheduler.RunningCount(), 1u);
}

// The Probe tracks destruction and resumed tracks execution, so a test can tell a stopped routine
// from one that ran to its end.
Routine HoldingChild(int* alive, int* resumed) {
    Probe probe{alive};
    co_await WaitForSeconds{1.0};
    ++*resumed;
}

Routine HoldingParent(int* alive, int* resumed) {
    Probe probe{alive};
    co_await HoldingChild(alive, resumed);
    ++*resumed;
}

// Uses a parent suspended on a child: stopping by the parent's handle has to take down both
// coroutines, bringing alive from 2 to 0 at once, without waiting for a frame.
TEST_F(RoutineTest, StopByHandleStopsTheChildAndDestroysLocals) {
    int alive = 0;
    int resumed = 0;
    const RoutineHandle handle = m_scheduler.Start(1, HoldingParent(&alive, &resumed));
    int otherAlive = 0;
    const RoutineHandle other = m_scheduler.Start(1, Forever(&otherAlive));
    EXPECT_EQ(alive, 2);

    m_scheduler.Stop(handle);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(m_scheduler.IsRunning(handle));
    EXPECT_TRUE(m_scheduler.IsRunning(other));
    // Eight frames make 2 seconds, well past the child's 1 second wait, so a routine that was
    // still scheduled would have resumed by now.
    for (int i = 0; i < 8; ++i) m_frames.Step();
    EXPECT_EQ(resumed, 0);

    // A stale handle never names the routine that reuses its slot; the empty handle names nothing.
    int reusedAlive = 0;
    const RoutineHandle reused = m_scheduler.Start(1, Forever(&reusedAlive));
    m_scheduler.Stop(handle);
    m_scheduler.Stop(RoutineHandle{});
    EXPECT_TRUE(m_scheduler.IsRunning(reused));
    EXPECT_EQ(reusedAlive, 1);

    // The fixture's scheduler outlives this body: stop the routines holding pointers to its counters
    // while they still exist, or their Probes' destructors write into a dead stack frame.
    m_scheduler.Clear();
    EXPECT_EQ(otherAlive, 0);
    EXPECT_EQ(reusedAlive, 0);
}

// Covers three ways to end routines in bulk. Each must also destroy a child that a stopped parent
// is awaiting.
TEST_F(RoutineTest, StopAllStopsOnlyThatHostAndClearAndDestructorFreeEverything) {
    int host1 = 0;
    int host2 = 0;
    // One counter serves both as alive and resumed; no frame is stepped here, so only the Probes
    // change it.
    m_scheduler.Start(1, HoldingParent(&host1, &host1));
    m_scheduler.Start(1, Forever(&host1));
    const RoutineHandle kept = m_scheduler.Start(2, Forever(&host2));
    m_scheduler.StopAll(1);
    // No routine belongs to host 99, so this must change nothing.
    m_scheduler.StopAll(99);
    EXPECT_EQ(host1, 0);
    EXPECT_TRUE(m_scheduler.IsRunning(kept));

    m_scheduler.Clear();
    EXPECT_EQ(host2, 0);
    EXPECT_EQ(m_scheduler.RunningCount(), 0u);

    int dropped = 0;
    {
        RoutineScheduler scheduler;
        scheduler.Start(3, HoldingParent(&dropped, &dropped));
        // The parent's and the child's Probe; leaving the scope destroys the scheduler, which has
        // to free both.
        EXPECT_EQ(dropped, 2);
    }
    EXPECT_EQ(dropped, 0);
}

struct SelfStopCase {
    const char* name;
    bool byHandle;         // Stop(own handle) or StopAll(own host)
    bool fromChild;        // from the root's own step, or from the first step of a child it awaits
    bool awaitsChildNext;  // the next co_await is a child routine (which must not start) or WaitForFrames{0}
};

// Shared between the test and the routines of one case: the routines read how to stop themselves
// and report back through alive and trace.
struct SelfStopContext {
    RoutineScheduler* scheduler;
    SelfStopCase how;
    // Known only after Start has returned, so no routine may use it in its first step inside
    // Start.
    RoutineHandle self;
    int alive = 0;
    Trace trace;
};

// Plays two parts. With fromChild it is the child that stops its root; with awaitsChildNext it is
// a child that must not start, and if it did, a second "ran on" would appear in the trace.
Routine StopsItself(SelfStopContext* context) {
    Probe probe{&context->alive};
    if (context->how.byHandle)
        context->scheduler->Stop(context->self);
    else
        context->scheduler->StopAll(7);
    // Stopping marks the routine but does not cut off the running step, so this line is still
    // reached.
    context->trace.push_back("ran on");
    co_await WaitForFrames{0};  // even a wait that would go on at once ends a stopped routine
    context->trace.push_back("after stop");
}

Routine StopsLater(SelfStopContext* context) {
    Probe probe{&context->alive};
    // Puts the stop into a later frame, by which time the test has stored the handle in self.
    co_await NextFrame{};
    if (context->how.fromChild) {
        co_await StopsItself(context);
    } else {
        if (context->how.byHandle)
            context->scheduler->Stop(context->self);
        else
            context->scheduler->StopAll(7);
        context->trace.push_back("ran on");
        if (context->how.awaitsChildNext)
            co_await StopsItself(context);
        else
            co_await WaitForFrames{0};
    }
    // Reached only if a stopped routine wrongly goes on after its await; the exact trace
    // comparison would then fail.
    context->trace.push_back("after stop");
}

TEST_F(RoutineTest, StepThatStopsItsOwnRoutineRunsToItsNextAwaitThenEnds) {
    const SelfStopCase cases[] = {
        {"own handle", true, false, false},
        {"own host", false, false, false},
        {"own handle, then a child", true, false, true},
        {"root's handle from child's first step", true, true, false},
        {"own host from child's first step", false, true, false},
    };
    for (const SelfStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scheduler: its destructor stops the Forever routines that count in them.
        int sameHost = 0;
        int otherHost = 0;
        RoutineScheduler scheduler;
        FakeFrames frames{scheduler};
        SelfStopContext context{&scheduler, c, {}, 0, {}};
        // A second routine on host 7 tells the two ways of stopping apart: stopping by handle
        // spares it, StopAll(7) does not. The one on host 8 must survive both.
        scheduler.Start(7, Forever(&sameHost));
        const RoutineHandle other = scheduler.Start(8, Forever(&otherHost));
        context.self = scheduler.Start(7, StopsLater(&context));

        frames.Step();
        EXPECT_EQ(context.trace, Trace{"ran on"});
        // Both the routine's Probe and, where a child was started, the child's are gone by the end
        // of the frame in which the stop happened.
        EXPECT_EQ(context.alive, 0);
        EXPECT_EQ(sameHost, c.byHandle ? 1 : 0);
        EXPECT_TRUE(scheduler.IsRunning(other));
        EXPECT_FALSE(scheduler.IsRunning(context.self));
        // One more frame shows that nothing of the stopped routine is still queued.
        frames.Step();
        EXPECT_EQ(context.trace, Trace{"ran on"});
        // By handle, the other routine of host 7 and the one of host 8 remain, making 2; by host,
        // only the latter.
        EXPECT_EQ(scheduler.RunningCount(), c.byHandle ? 2u : 1u);
    }
}

// With 0 frames the throw happens before the first suspension, so inside Start; with 1 it happens
// in the next frame's resume pass.
Routine ThrowsAfter(int frames) {
    co_await WaitForFrames{frames};
    throw engine::Error("boom");
}

// The child arrives created but not started, and the co_await runs its first step. The code after
// the await must be skipped when the child throws.
Routine AwaitsThrower(Routine child, int* alive, int* after) {
    Probe probe{alive};
    co_await child;
    ++*after;
}

// An exception ends the routine that threw and those awaiting it, but reaches neither the caller
// of Start nor the caller of a pass. Two routines end in each case, yet only one error is logged.
TEST_F(RoutineTest, ThrowingStepIsLoggedOnceAndEndsTheRoutinesAwaitingIt) {
    struct ThrowCase {
        const char* name;
        std::function<Routine(int*)> make;
    };
    const ThrowCase cases[] = {
        {"in the first step, inside Start", [](int*) { return ThrowsAfter(0); }},
        {"in a later step, inside a pass", [](int*) { return ThrowsAfter(1); }},
        {"in a WaitUntil predicate",
         [](int* steps) {
             return StepAroundWait(WaitUntil{[]() -> bool { throw engine::Error("boom"); }}, steps);
         }},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture, so errors from the previous case would otherwise be
        // counted again.
        m_errors.clear();
        int alive = 0;
        int after = 0;
        int bystander = 0;
        int steps = 0;
        // An unrelated routine on the same host must not be affected by the failure.
        const RoutineHandle kept = m_scheduler.Start(1, Forever(&bystander));
        EXPECT_NO_THROW(m_scheduler.Start(1, AwaitsThrower(c.make(&steps), &alive, &after)));
        EXPECT_NO_THROW(m_frames.Step());
        EXPECT_NO_THROW(m_frames.Step());
        // An ASSERT because the next line indexes the list.
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("boom"), std::string::npos);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(after, 0);
        EXPECT_TRUE(m_scheduler.IsRunning(kept));
        EXPECT_EQ(m_scheduler.RunningCount(), 1u);
        // The scheduler belongs to the fixture and outlives bystander, so the routine holding a
        // pointer to it has to go before this pass of the loop ends.
        m_scheduler.Clear();
    }
}

// The condition always holds, so the counter goes up once in each pass that considers this
// routine, which makes an extra resume visible.
Routine Counter(int* steps) {
    for (;;) {
        ++*steps;
        co_await WaitUntil{[] { return true; }};
    }
}

// Calls Start from within a resume pass, adding a routine while the scheduler is working through
// its own.
Routine Spawner(RoutineScheduler* scheduler, int* steps) {
    co_await NextFrame{};
    scheduler->Start(1, Counter(steps));
}

TEST_F(RoutineTest, RoutineStartedDuringAPassIsNotResumedInThatPass) {
    int steps = 0;
    m_scheduler.Start(1, Spawner(&m_scheduler, &steps));
    // The spawner wakes and starts the counter in this pass. If the pass also picked up the
    // newcomer, steps would already be 2.
    m_frames.Step();
    EXPECT_EQ(steps, 1);  // its first step, inline in Start
    m_frames.Step();
    EXPECT_EQ(steps, 2);
    m_frames.Step();
    EXPECT_EQ(steps, 3);
}

}  // namespace
