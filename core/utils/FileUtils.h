#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BNCore {

class FileUtils {
public:
    // The whole text of the file, else of sFileName + ".txt"; nullopt when neither exists or
    // reading fails.
    static std::optional<std::string> ReadTextFile(const std::string& sFileName);

    // Writes sFilePath/sFileName as UTF-8 without a byte order mark, replacing an older file and
    // creating the folder (and its parents) when missing. A failure is logged and thrown as
    // engine::Error.
    static void CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    std::string_view sTextContents);
    // Writes the decimal text of the number.
    static void CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    int64_t sTextContents);
};

}  // namespace BNCore
