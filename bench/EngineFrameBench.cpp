// One frame of many active behaviours with an empty Update, and the cost of a Ref check.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/host/Frame.h"

namespace {

// With nothing in the body, the time measured is the engine's own cost of reaching each behaviour.
class EmptyUpdate : public engine::Behaviour {
protected:
    void Update() override {}
};

void BM_FrameOfBehaviours(benchmark::State& state) {
    engine::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("b")->AddComponent<EmptyUpdate>();
    engine::RunFrame(world, 1.0 / 60.0);  // Starts run once, outside the measurement
    for (auto _ : state) engine::RunFrame(world, 1.0 / 60.0);
    // One item is one behaviour in one frame, so the reported rate is Update calls per second.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RefCheck(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Ref<engine::GameObject>> refs;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) refs.emplace_back(engine::GameObject::Create("o"));
    size_t next = 0;
    for (auto _ : state) {
        // The conversion to bool is the check being timed; DoNotOptimize keeps the unused result
        // from being removed.
        benchmark::DoNotOptimize(static_cast<bool>(refs[next]));
        // Wraps with a comparison, 99 to 0 for 100 refs, so no division is added to so short a
        // loop.
        next = next + 1 == refs.size() ? 0 : next + 1;
    }
}
// The two sizes show how the check's cost changes as the refs and their objects spread over more
// memory.
BENCHMARK(BM_RefCheck)->Arg(100)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
