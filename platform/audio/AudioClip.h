#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {

// A sound: the file's encoded bytes plus what its headers say (rate, channels, length). Decoding
// to samples is the audio back end's business; the length is known without it, so the silent back
// end times playback exactly as the real one would.
class AudioClip : public Asset {
public:
    enum class Encoding { Silent, Wav, Ogg };

    // A silent clip of length 0 (what a file that will not decode loads as).
    AudioClip() = default;

    // A clip from a WAV or Ogg Vorbis file's bytes (told apart by content, not by name); throws
    // engine::Error saying why the bytes will not play.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::vector<uint8_t> bytes);
    // Decode, or a silent placeholder and an error in the log naming `file`: a broken sound never
    // stops the game.
    static std::shared_ptr<AudioClip> DecodeOrSilent(const std::string& file, std::vector<uint8_t> bytes);
    static std::shared_ptr<AudioClip> Silent(std::string name);

    const std::string& GetName() const { return m_name; }
    Encoding GetEncoding() const { return m_encoding; }
    bool IsPlaceholder() const { return m_encoding == Encoding::Silent; }
    // Seconds.
    float GetLength() const { return static_cast<float>(m_length); }
    double GetLengthSeconds() const { return m_length; }
    int GetFrequency() const { return m_frequency; }
    int GetChannels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    uint64_t GetSamples() const { return m_samples; }
    const std::vector<uint8_t>& GetEncodedBytes() const { return m_bytes; }

private:
    std::string m_name;
    Encoding m_encoding = Encoding::Silent;
    double m_length = 0.0;
    int m_frequency = 44100;
    int m_channels = 1;
    uint64_t m_samples = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine
