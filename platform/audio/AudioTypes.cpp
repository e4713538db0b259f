/*
 * Connects audio to the engine's type registry and to its resource cache, whose loaders turn a
 * file's bytes into a clip or mixer asset according to the name's suffix.
 */
#include "platform/audio/AudioTypes.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {
std::shared_ptr<Asset> LoadClip(const std::string& file, const std::vector<uint8_t>& bytes) {
    return AudioClip::DecodeOrSilent(file, bytes);
}

std::shared_ptr<Asset> LoadMixer(const std::string& file, const std::vector<uint8_t>& bytes) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string name = file.substr(file.find_last_of('/') + 1);
    // Cuts at the first dot, so "audio/Main.mixer.json" gives "Main".
    name = name.substr(0, name.find('.'));
    return AudioMixer::Parse(name,
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
}  // namespace

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSource>();
    ResourceCache::RegisterLoader(".wav", LoadClip);
    ResourceCache::RegisterLoader(".ogg", LoadClip);
    ResourceCache::RegisterLoader(".mixer.json", LoadMixer);
}

}  // namespace engine
