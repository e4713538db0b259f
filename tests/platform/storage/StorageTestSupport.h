/*
 * Gives storage tests a throwaway folder, a recorder for log lines and small helpers for file text
 * and permission bits. The folder and the recorder both undo their effect in their destructors, so
 * a test that returns early still cleans up.
 */
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace engine::test {

// A fresh folder under /tmp, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rh-storage-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer, so the pattern holds the real
        // folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        // The error_code overload reports failure without a filesystem exception, which must not
        // leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Collects log lines while alive.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture() {
        // The sink keeps a pointer to this object, which is why copying is deleted.
        m_previous = Log::SetSink([this](LogLevel level, std::string_view text) {
            m_lines.push_back({level, std::string(text)});
        });
    }
    // Captures that overlap must end in reverse order, or an older sink comes back too early.
    ~LogCapture() { Log::SetSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        int count = 0;
        for (const auto& line : m_lines) count += line.level == level ? 1 : 0;
        return count;
    }
    std::string All() const {
        std::string all;
        for (const auto& line : m_lines) all += line.text + "\n";
        return all;
    }
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    Log::Sink m_previous;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Gives 0 when stat fails; otherwise drops the file type bits, so 0100600 becomes 0600.
inline mode_t ModeOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

}  // namespace engine::test
