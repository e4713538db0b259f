// The two frames of a stage change that must not stutter, on the shipped stages: the frame in which
// the kill target is reached and the next stage's scenes load beside the current one, and the frame
// in which the car reaches the new base (stage completed and saved, next stage activated, previous
// stage unloaded). The frame after each is reported too: the loaded objects start there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IProgressManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "economy/EconomyTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/levels/LevelDataLocal.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/levels/SimpleSceneListData.h"
#include "framework/outline/OutlineTypes.h"
#include "framework/scenario/SceneHandler.h"
#include "game/GameTypes.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelManager.h"
#include "game/gates/GateTypes.h"
#include "game/shop/ShopTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"
#include "platform/host/Frame.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/UiTypes.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VcamTypes.h"

namespace {

// The simulated step handed to the engine. It does not depend on how long a frame really takes, so
// the game advances equally on slow and fast machines.
constexpr double FRAME = 1.0 / 60.0;

// Level and stage as the real manager moves them.
class BenchProgress final : public BNCore::IProgressManager {
public:
    int GetCurrentLevel() const override { return m_level; }
    int GetCurrentStage() const override { return m_stage; }
    void StartStage(int) override {}
    // Counts the finished stage first, then compares. With levelSize 3 and stage 0, two calls
    // return false and leave stages 1 and 2; the third resets the stage to 0, raises the level and
    // returns true.
    bool CompleteStage(int levelSize, int, int) override {
        if (++m_stage < levelSize) return false;
        m_stage = 0;
        ++m_level;
        return true;
    }
    void FailStage(int, int) override {}
    void OverrideLevel(int level) override { m_level = level; }
    void OverrideStage(int stage) override { m_stage = stage; }

private:
    // Held in memory only, so a new object starts again at level 0, stage 0.
    int m_level = 0;
    int m_stage = 0;
};

// Runs a call inside a frame's Update, where the play's own triggers and kills happen.
class InFrame : public engine::Behaviour {
public:
    std::function<void()> m_next;

protected:
    void Update() override {
        // The slot is emptied before the call, so it runs once, and a call that sets m_next again
        // keeps its successor for a later Update.
        if (m_next) std::exchange(m_next, {})();
    }
};

// Report calls this for each benchmark, but the types are registered once per process. It must
// come before the first RunTransition, which creates components of these types.
void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterVcamTypes();
    engine::RegisterUiTypes();
    BNCore::RegisterBrenloTypes();
    BNGameplay::RegisterFrameworkTypes();
    BNGameplay::RegisterExtensionsTypes();
    BNGameplay::RegisterOutlineTypes();
    RegisterEconomyTypes();
    RegisterGameTypes();
    RegisterShopAndGuidesTypes();
    RegisterGateTypes();
    RegisterFlowExtraTypes();
}

// Wall-clock seconds of four frames from one run. Report picks two of them through member
// pointers.
struct Timings {
    double load = 0.0;
    double afterLoad = 0.0;
    double unload = 0.0;
    double afterUnload = 0.0;
};

double TimedFrame(engine::World& world) {
    // A steady clock never jumps backwards, so a change of the system time cannot distort the
    // result.
    const auto start = std::chrono::steady_clock::now();
    engine::RunFrame(world, FRAME);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One run from a fresh save: stage 1 plays, its target is reached, the car reaches the new base.
Timings RunTransition(const std::string& assets, const std::string& dataDir) {
    Timings timings;
    // Runs follow each other in one process, so event state left by the previous one is cleared
    // first.
    engine::EventRegistry::ResetAll();
    // Starts from an empty folder; removing one that does not exist is no error.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::DataPaths::SetOverride(dataDir);
    // A real file: the save at stage completion flushes it, as on a device.
    engine::PreferencesStore prefs(dataDir + "/prefs.json");
    engine::PlayerPrefs::Bind(&prefs);
    {
        // The inner block destroys the world while the preferences and the path override are still
        // in place, so teardown can still reach them.
        engine::World world;
        world.Resources().SetRoot(assets);
        // The same seed in every run makes the random draws repeat, so iterations do comparable
        // work.
        engine::Random::InitState(3);

        auto* hook = engine::GameObject::Create("Boot")->AddComponent<BNCore::ProjectSaveDataInterface>();
        // The save hook must outlive the scenes that the transition loads and unloads.
        engine::Object::DontDestroyOnLoad(hook->GetGameObject());
        auto& save = world.Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        // Borrowed because the world owns the manager; the facade only refers to it.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseGameCoreUmbrella({}, std::make_shared<BenchProgress>());

        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::CameraBrain>();
        engine::GameObject* levels = engine::GameObject::Create("LevelOrderManager");
        auto* source = levels->AddComponent<BNGameplay::LevelDataLocal>();
        // The list and the buffer are set before LevelOrderManager joins the same object, so the
        // manager finds its source complete.
        source->SetSimpleList(engine::Resources::Load<BNGameplay::SimpleSceneListData>("Levels/LevelList"));
        source->SetLoopedLevelBuffer(3);
        levels->AddComponent<BNGameplay::LevelOrderManager>();
        engine::GameObject::Create("SceneHandler")->AddComponent<BNGameplay::SceneHandler>();
        engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* caller = engine::GameObject::Create("Caller")->AddComponent<InFrame>();
        // Plays the car's part in the trigger call below: just a collider on the Player layer.
        engine::GameObject* body = engine::GameObject::Create("CarBody");
        body->SetLayer(engine::Layers::NameToLayer("Player"));
        engine::Collider2D* carBody = body->AddComponent<engine::BoxCollider2D>();

        for (int i = 0; i < 5; ++i) engine::RunFrame(world, FRAME);  // the first stage loads
        GameManager::Instance()->StartGame();
        for (int i = 0; i < 10; ++i) engine::RunFrame(world, FRAME);  // it activates, its crowd spawns
        LevelController* current = world.FindObjectOfType<LevelController>();
        if (!current) throw std::runtime_error("the first stage did not load");
        // The controller goes away with its stage, so the later calls hold a Ref, which can be
        // tested, and not the raw pointer.
        const engine::Ref<LevelController> first(current);

        // Sends the whole kill target within one Update, so a single frame holds both the kills
        // and the scene load they set off. The call is only stored here; it runs inside the timed
        // frame.
        caller->m_next = [first] {
            for (int i = 0; i < first->GetKillTarget(); ++i) GameplayEvents::SendZombieKilledEvent(nullptr);
        };
        timings.load = TimedFrame(world);
        timings.afterLoad = TimedFrame(world);
        // Without this check a run whose target was never reached would report a cheap,
        // meaningless frame.
        if (!first->IsCinematicTriggered()) throw std::runtime_error("the gate sequence did not start");
        // Untimed frames between the two measurements, so that work following the load does not
        // count towards the unload.
        for (int i = 0; i < 10; ++i) engine::RunFrame(world, FRAME);

        caller->m_next = [first, carBody] {
            if (first) first->OnNewBaseTriggerEnter(carBody);
        };
        timings.unload = TimedFrame(world);
        timings.afterUnload = TimedFrame(world);
        if (world.Scenes().GetSceneByName("Stage1").IsValid())
            throw std::runtime_error("the first stage did not unload");
        // Has to happen while the world still exists, before the block closes.
        engine::EndRun(world);
    }
    engine::PlayerPrefs::Bind(nullptr);
    engine::DataPaths::ResetOverride();
    return timings;
}

std::string AssetsDir() {
    const char* fromEnvironment = std::getenv("RH_ASSETS");
    // A variable that is set but empty counts as unset and falls back to the path compiled in.
    return fromEnvironment && *fromEnvironment ? fromEnvironment : RH_BENCH_ASSETS;
}

// Every iteration plays a whole transition but reports only the chosen frame; the frame after it
// goes into a counter.
void Report(benchmark::State& state, double Timings::*measured, double Timings::*next) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    RegisterTypes();
    const std::string dataDir = (std::filesystem::temp_directory_path() / "rh-bench-stage").string();
    double nextTotal = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        const Timings timings = RunTransition(AssetsDir(), dataDir);
        // Takes seconds and replaces the library's own timing, which is why both registrations use
        // UseManualTime.
        state.SetIterationTime(timings.*measured);
        nextTotal += timings.*next;
        worst = std::max(worst, timings.*measured);
    }
    state.counters["worst_ms"] = worst * 1000.0;
    // Average over the runs: ten runs totalling 0.05 s give 5 ms. The worst case is kept
    // separately because an average would hide a single stutter.
    state.counters["next_frame_ms"] = nextTotal * 1000.0 / static_cast<double>(state.iterations());
    // RunTransition clears the folder only at its start, so the last run's files are removed here.
    std::filesystem::remove_all(dataDir);
    engine::Log::SetSink({});
}

// The frame in which the kill target is reached and the next stage's scenes load.
void BM_NextStageLoadFrame(benchmark::State& state) {
    Report(state, &Timings::load, &Timings::afterLoad);
}
// The count is fixed because the library would otherwise repeat until the reported time adds up,
// and a run costs far more than the one frame it reports.
BENCHMARK(BM_NextStageLoadFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The frame in which the new base completes the stage and the previous stage unloads.
void BM_PreviousStageUnloadFrame(benchmark::State& state) {
    // The unload needs a stage that was loaded before it, so this benchmark also plays the run
    // from the beginning.
    Report(state, &Timings::unload, &Timings::afterUnload);
}
BENCHMARK(BM_PreviousStageUnloadFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
