/*
 * Plays one run of the game, from parsed options to an exit status. Setup goes in a fixed order:
 * data directory, modules, window, world, preferences, services, then the scene; a step that fails
 * prints its reason to err and returns early. The frame loop pumps the window, steps the world and
 * presents, until a signal, a quit request, a closed window or the frame limit ends it. The
 * screenshot is then taken while the world still has its objects, EndRun tears them down and the
 * preferences are written last.
 */
#include "apps/rotharvester/Runner.h"

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "apps/rotharvester/Modules.h"
#include "apps/rotharvester/Presentation.h"
#include "core/boot/BootState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"
#include "platform/host/Frame.h"
#include "platform/host/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/math/Random.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

namespace {
// The handler only sets this flag, as little else is allowed inside a signal handler; the loop
// tests it once per frame, so the current frame finishes and the normal shutdown still runs.
volatile std::sig_atomic_t s_stop = 0;
void OnSignal(int) {
    s_stop = 1;
}

constexpr const char* DEFAULT_SCENE = "Boot";
constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;

// Unbinds the store from the static face however the run ends.
struct PrefsBinding {
    explicit PrefsBinding(engine::PreferencesStore& store) { engine::PlayerPrefs::Bind(&store); }
    ~PrefsBinding() { engine::PlayerPrefs::Bind(nullptr); }
};
}  // namespace

int RunGame(const engine::LaunchOptions& options, std::ostream& err) {
    if (!options.dataDir.empty()) engine::DataPaths::SetOverride(options.dataDir);
    RegisterModules();

    std::string windowError;
    std::unique_ptr<engine::Window> window = engine::Window::Open(
        options.headless, engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT, windowError);
    // A null window is fatal here only when a picture was wanted; a headless run goes on without
    // one, unless it was asked for a screenshot.
    if (!window && !options.headless) {
        err << "rotharvester: " << windowError << "\n";
        return 1;
    }
    if (!window) engine::Log::Warning(windowError + "; running without a picture");
    if (!window && !options.screenshotPath.empty()) {
        err << "rotharvester: no screenshot without a picture: " << windowError << "\n";
        return 1;
    }

    engine::World world;
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    engine::PreferencesStore prefs(engine::DataPaths::PersistentDataPath() + "/prefs.json");
    // Declared after prefs so that it is destroyed first: the static face is unbound before the
    // store goes away.
    PrefsBinding binding(prefs);
    try {
        StartModules(world, options);
    } catch (const engine::Error& e) {
        // The services refuse what the command line gave them (an unreadable CA file, say).
        err << "rotharvester: " << e.what() << "\n";
        return engine::CommandLine::USAGE_EXIT_STATUS;
    }
    if (window) {
        engine::Screen::SetSize(window->Width(), window->Height());
        engine::Screen::SetDpi(window->Dpi());
        world.Service<engine::InputSystem>().SetSource(window->Input());
        AttachPresentation(world, *window);
    }

    const std::string scene = options.scene.empty() ? DEFAULT_SCENE : options.scene;
    if (!world.Scenes().LoadScene(scene, engine::LoadSceneMode::Single)) {
        err << "rotharvester: " << world.Scenes().LastLoadError() << "\n";
        return 1;
    }

    if (const auto* boot = world.FindService<BNCore::BootState>(); boot && boot->Failed()) {
        err << "rotharvester: the boot failed: " << boot->Failure() << "\n";
        engine::EndRun(world);
        return 1;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const double fixedFrame = options.fixedDt.value_or(DEFAULT_FRAME_SECONDS);
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !s_stop && !world.QuitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (window) {
            window->PumpEvents(world);
            if (window->CloseRequested()) break;
        }
        // A window plays in real time unless --fixed-dt asks for exact frames; headless runs are exact.
        double seconds = fixedFrame;
        if (!options.headless && !options.fixedDt) {
            const auto now = std::chrono::steady_clock::now();
            // Capped so a long stall does not become one huge step: a frame 2 seconds after the
            // last advances the world by 0.1.
            seconds = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
            last = now;
        }
        engine::RunFrame(world, seconds);
        if (window) {
            PresentFrame(world, *window);
            window->SetCursorVisible(engine::Screen::GetCursorVisible());
        }
        // Pace to the target frame rate in a window; a headless run with no end is paced too.
        if (!options.headless || !options.frames) {
            // Code may set a target frame rate; 60 otherwise.
            const int target = engine::Application::GetTargetFrameRate();
            const double pace = target > 0 ? 1.0 / target : DEFAULT_FRAME_SECONDS;
            // In real time, last is the start of this frame, so the sleep covers only what the
            // work left over: at a target of 50 the pace is 20 ms, and after 8 ms of work about 12
            // remain.
            std::this_thread::sleep_until(last +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(pace)));
            // The clock branch above did not run in these modes, so last moves here; otherwise the
            // deadline would stay in the past and later frames would not wait.
            if (options.headless || options.fixedDt) last = std::chrono::steady_clock::now();
        }
    }
    int status = 0;
    if (window && !options.screenshotPath.empty()) {
        std::string error;
        if (!SaveScreenshot(world, *window, options.screenshotPath, error)) {
            err << "rotharvester: screenshot failed: " << error << "\n";
            status = 1;
        }
    }
    // The end of the run: quit fan-out (the saves), the quitting flag, every object destroyed.
    engine::EndRun(world);
    // Saved after EndRun because quitting objects may still write preferences; a failed save turns
    // a status of 0 into 1.
    if (!prefs.Save()) status = status ? status : 1;
    return status;
}
