#include "apps/rotharvester/Runner.h"

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "apps/rotharvester/sample/SampleComponents.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"
#include "platform/host/Frame.h"
#include "platform/math/Random.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

namespace {
volatile std::sig_atomic_t s_stop = 0;
void OnSignal(int) {
    s_stop = 1;
}

constexpr const char* DEFAULT_SCENE = "Boot";
constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;
}  // namespace

int RunGame(const engine::LaunchOptions& options, std::ostream& err) {
    if (!options.dataDir.empty()) engine::DataPaths::SetOverride(options.dataDir);
    if (!options.headless) {
        engine::Log::Warning("this build has no window yet; running headless");
    }
    RegisterSampleComponents();

    engine::World world;
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    engine::PreferencesStore prefs(engine::DataPaths::PersistentDataPath() + "/prefs.json");
    engine::PlayerPrefs::Bind(&prefs);

    const std::string scene = options.scene.empty() ? DEFAULT_SCENE : options.scene;
    if (!world.Scenes().LoadScene(scene, engine::LoadSceneMode::Single)) {
        err << "rotharvester: " << world.Scenes().LastLoadError() << "\n";
        engine::PlayerPrefs::Bind(nullptr);
        return 1;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const double frameSeconds = options.fixedDt.value_or(DEFAULT_FRAME_SECONDS);
    for (int frame = 0; !s_stop && !world.QuitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        engine::RunFrame(world, frameSeconds);
        // Without a window there is nothing to keep pace with, except a run with no end.
        if (!options.headless || !options.frames) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
        }
    }
    engine::EndRun(world);
    prefs.Save();
    engine::PlayerPrefs::Bind(nullptr);
    return 0;
}
