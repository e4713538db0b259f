/*
 * Tests that a coroutine can wait for work on another thread and go on in the frame loop once that
 * work has ended. The test thread releases the worker through a shared probe, and the routine
 * reports back through it on which frame it resumed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/utils/WaitForThreadedTask.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class RoutineHost : public engine::Behaviour {};

// Used by the test, the routine and the worker, so it must outlive the routine. The release flag
// is atomic because two threads touch it; fail is set before the worker starts.
struct Probe {
    std::atomic<bool> release{false};
    bool fail = false;
    BNCore::WaitForThreadedTask* wait = nullptr;
    int64_t resumedOnFrame = -1;
};

engine::Routine AwaitTask(Probe* probe) {
    BNCore::WaitForThreadedTask wait([probe] {
        while (!probe->release.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (probe->fail) throw std::runtime_error("decoding broke");
    });
    probe->wait = &wait;
    co_await wait;
    probe->wait = nullptr;
    probe->resumedOnFrame = engine::Time::frameCount();
}

// Waits (briefly) for the worker to finish, so the next frame is the one that must see it.
void JoinWorker(const Probe& probe) {
    // 5000 rounds of 200 microseconds allow the worker at least a second.
    for (int i = 0; i < 5000 && probe.wait && probe.wait->IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(probe.wait);
    ASSERT_FALSE(probe.wait->IsRunning());
}

}  // namespace

class WaitForThreadedTaskTest : public TestWorld {};

TEST_F(WaitForThreadedTaskTest, RoutineResumesOnTheFirstFrameAfterTheTaskEnds) {
    // The plain task runs first, so the error text looked for below cannot be left over from the
    // throwing one.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "throwing task" : "task");
        Probe probe;
        probe.fail = fail;
        auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
        host->StartCoroutine(AwaitTask(&probe));
        // StartCoroutine runs the routine up to its co_await at once, so the wait already exists
        // before any frame.
        ASSERT_TRUE(probe.wait);
        EXPECT_TRUE(probe.wait->IsRunning());
        Step(3);
        EXPECT_EQ(probe.resumedOnFrame, -1);

        probe.release = true;
        JoinWorker(probe);
        const int64_t before = engine::Time::frameCount();
        Step(1);
        EXPECT_EQ(probe.resumedOnFrame, before + 1);
        EXPECT_EQ(LogContains(engine::LogLevel::Error, "decoding broke"), fail);
    }
}

TEST_F(WaitForThreadedTaskTest, StoppedRoutineWaitsForItsTask) {
    Probe probe;
    auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    host->StartCoroutine(AwaitTask(&probe));
    // Stopping the routine blocks this thread until the worker ends, so the release has to come
    // from another thread.
    std::thread releaser([&probe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        probe.release = true;
    });
    host->StopAllCoroutines();  // destroys the wait, which joins the worker
    releaser.join();
    EXPECT_EQ(probe.resumedOnFrame, -1);
}
