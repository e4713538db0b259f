/*
 * Makes sure a folder exists, reporting failure through the log and the return value.
 */
#include "core/singletons/GenericConfig.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"

namespace BNGameplay {

bool ValidateDirectory(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) return true;
    // On success this clears the error code, so an error left by the check above is not mistaken
    // for a failure.
    std::filesystem::create_directories(directory, error);
    if (error) {
        engine::Log::Error("cannot create the folder '" + directory + "': " + error.message());
        return false;
    }
    return true;
}

}  // namespace BNGameplay
