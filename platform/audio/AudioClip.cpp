/*
 * Builds a clip from a sound file's bytes by reading its headers and keeping the encoded bytes
 * beside them. The WAV test runs before the Ogg one, and bytes that match neither throw;
 * DecodeOrSilent turns such a throw into a log entry and a silent clip.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>

#include "platform/audio/OggInfo.h"
#include "platform/audio/WavHeader.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::vector<uint8_t> bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    if (WavHeader::LooksLikeWav(bytes)) {
        const WavHeader header = WavHeader::Parse(bytes);
        if (header.truncated) {
            Log::Warning("sound '" + clip->m_name + "': the data chunk is cut short; playing what is there");
        }
        clip->m_encoding = Encoding::Wav;
        clip->m_frequency = header.frequency;
        clip->m_channels = header.channels;
        clip->m_samples = header.frames;
    } else if (OggInfo::LooksLikeOgg(bytes)) {
        const OggInfo info = OggInfo::Read(bytes);
        clip->m_encoding = Encoding::Ogg;
        clip->m_frequency = info.frequency;
        clip->m_channels = info.channels;
        clip->m_samples = info.frames;
    } else {
        throw Error("neither a WAV nor an Ogg Vorbis file");
    }
    // The cast keeps the fraction: 66150 frames at 44100 Hz last 1.5 seconds, in mono and stereo
    // alike, since a frame spans the channels.
    clip->m_length = static_cast<double>(clip->m_samples) / clip->m_frequency;
    clip->m_bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeOrSilent(const std::string& file, std::vector<uint8_t> bytes) {
    std::string name = std::filesystem::path(file).stem().string();
    try {
        // The name goes in as a copy because the catch branch still needs it; the bytes can be
        // moved, as a silent clip holds none.
        return Decode(name, std::move(bytes));
    } catch (const std::exception& e) {
        Log::Error(file + ": will not decode (" + e.what() + "); it plays as silence");
        return Silent(std::move(name));
    }
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    return clip;
}

}  // namespace engine
