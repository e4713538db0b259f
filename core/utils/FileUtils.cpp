/*
 * Reads and writes whole text files through the engine's file layer. A file that is not found when
 * reading gives nullopt, while a failed step in writing is logged and thrown through Fail.
 */
#include "core/utils/FileUtils.h"

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/storage/Files.h"

namespace BNCore {

namespace {
[[noreturn]] void Fail(const std::string& message) {
    engine::Log::Error("FileUtils: " + message);
    throw engine::Error("FileUtils: " + message);
}
}  // namespace

std::optional<std::string> FileUtils::ReadTextFile(const std::string& sFileName) {
    // The exact name goes first; "notes" falls back to "notes.txt" only when "notes" does not
    // exist.
    if (engine::Files::Exists(sFileName)) return engine::Files::ReadAllText(sFileName);
    const std::string withExtension = sFileName + ".txt";
    if (engine::Files::Exists(withExtension)) return engine::Files::ReadAllText(withExtension);
    return std::nullopt;
}

void FileUtils::CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    std::string_view sTextContents) {
    if (sFileName.empty()) Fail("no file name given");
    std::string path = sFileName;
    if (!sFilePath.empty()) {
        if (!engine::Files::DirectoryExists(sFilePath) && !engine::Files::CreateDirectories(sFilePath)) {
            Fail("cannot create the folder " + sFilePath);
        }
        // Adds a slash only when needed: "saves" and "saves/" both give "saves/a.txt". With no
        // folder the name is used as the path.
        path = sFilePath.back() == '/' ? sFilePath + sFileName : sFilePath + "/" + sFileName;
    }
    if (!engine::Files::Delete(path)) Fail("cannot replace " + path);
    if (!engine::Files::WriteAllText(path, sTextContents)) Fail("cannot write " + path);
}

void FileUtils::CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    int64_t sTextContents) {
    // The decimal text is a std::string, which selects the text overload, so this does not call
    // itself.
    CreateWriteTextFile(sFilePath, sFileName, std::to_string(sTextContents));
}

}  // namespace BNCore
