#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {
class PreferencesStore;
}

// A fresh engine world per test: frames stepped with chosen lengths, the log captured, a private
// assets folder and data folder, and every hub, clock and store reset between tests.
class TestWorld : public ::testing::Test {
protected:
    TestWorld();
    ~TestWorld() override;

    engine::World& World() { return *m_world; }
    // Runs `frames` frames of `seconds` each through the host's frame function.
    void Step(int frames = 1, double seconds = 1.0 / 60.0);
    // Writes a file under this test's assets folder (which becomes the world's assets root).
    void WriteAsset(const std::string& relativePath, const std::string& text);
    const std::string& AssetsDir() const { return m_assetsDir; }
    const std::string& DataDir() const { return m_dataDir; }

    // Log lines of a level, captured since the test began.
    std::vector<std::string> Logged(engine::LogLevel level) const;
    bool LogContains(engine::LogLevel level, const std::string& fragment) const;
    void ClearLog() { m_log.clear(); }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::string m_tempRoot;
    std::string m_assetsDir;
    std::string m_dataDir;
    std::vector<Line> m_log;
    engine::Log::Sink m_previousSink;
    std::unique_ptr<engine::PreferencesStore> m_prefs;
    std::unique_ptr<engine::World> m_world;
};
