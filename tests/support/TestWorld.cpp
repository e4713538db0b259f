/*
 * Builds a private engine world for a test and takes it down again. The constructor makes a
 * temporary folder, redirects the log, resets the shared registries and clock, binds a preferences
 * store and creates the world last. The destructor starts with the world and ends with the folder.
 */
#include "tests/support/TestWorld.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Event.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/WallClock.h"
#include "platform/host/Frame.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

TestWorld::TestWorld() {
    // A writable array, because mkdtemp replaces the X characters in place and returns a pointer
    // to this same buffer.
    char pattern[] = "/tmp/rh-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) throw std::runtime_error("cannot make a temporary folder");
    m_tempRoot = made;
    m_assetsDir = m_tempRoot + "/assets";
    m_dataDir = m_tempRoot + "/data";
    std::filesystem::create_directories(m_assetsDir + "/Scenes");
    std::filesystem::create_directories(m_assetsDir + "/Resources");
    // The sink captures this object, so the destructor has to put the previous one back.
    m_previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        m_log.push_back({level, std::string(text)});
    });
    engine::Log::ResetCounts();
    engine::EventRegistry::ResetAll();
    engine::WallClock::Reset();
    engine::DataPaths::SetOverride(m_dataDir);
    m_prefs = std::make_unique<engine::PreferencesStore>(m_dataDir + "/prefs.json");
    engine::PlayerPrefs::Bind(m_prefs.get());
    m_world = std::make_unique<engine::World>();
    m_world->Resources().SetRoot(m_assetsDir);
}

TestWorld::~TestWorld() {
    // The world goes first, while preferences, data folder and log capture still work for whatever
    // its teardown uses.
    m_world.reset();
    engine::PlayerPrefs::Bind(nullptr);
    m_prefs.reset();
    engine::DataPaths::ResetOverride();
    engine::WallClock::Reset();
    engine::EventRegistry::ResetAll();
    engine::Log::SetSink(m_previousSink);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_tempRoot, ignored);
}

void TestWorld::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine::RunFrame(*m_world, seconds);
}

void TestWorld::WriteAsset(const std::string& relativePath, const std::string& text) {
    // An absolute path would replace the assets folder here instead of extending it.
    const std::filesystem::path path = std::filesystem::path(m_assetsDir) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file can be read at once.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> TestWorld::Logged(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& line : m_log) {
        // Matches this exact level, not more severe ones.
        if (line.level == level) out.push_back(line.text);
    }
    return out;
}

bool TestWorld::LogContains(engine::LogLevel level, const std::string& fragment) const {
    for (const Line& line : m_log) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}
