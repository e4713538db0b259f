#pragma once
#include <cmath>
#include <cstdint>
#include <string>

// Builds small WAV files in memory for the audio tests: a sine tone in the requested layout, with
// optional extra chunks, so a test states exactly what the header says.
struct WavLayout {
    int frequency = 22050;
    int channels = 1;
    int bits = 16;
    uint64_t frames = 11025;
    uint16_t formatTag = 1;       // 1 PCM, 3 float, 0xFFFE extensible (PCM inside)
    bool listChunkFirst = false;  // an odd-sized LIST chunk before "fmt "
};

inline void PutU16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void PutU32(std::string& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

inline std::string MakeWav(const WavLayout& layout) {
    const uint32_t block = static_cast<uint32_t>(layout.channels * layout.bits / 8);
    std::string body = "WAVE";
    if (layout.listChunkFirst) {
        body += "LIST";
        PutU32(body, 3);
        body += std::string("abc") + '\0';  // 3 bytes and the pad byte
    }
    const bool extensible = layout.formatTag == 0xFFFE;
    body += "fmt ";
    PutU32(body, extensible ? 40 : 16);
    PutU16(body, layout.formatTag);
    PutU16(body, static_cast<uint32_t>(layout.channels));
    PutU32(body, static_cast<uint32_t>(layout.frequency));
    PutU32(body, static_cast<uint32_t>(layout.frequency) * block);
    PutU16(body, block);
    PutU16(body, static_cast<uint32_t>(layout.bits));
    if (extensible) {
        PutU16(body, 22);
        PutU16(body, static_cast<uint32_t>(layout.bits));
        PutU32(body, 0);
        PutU16(body, 1);  // sub-format: PCM
        body += std::string(14, '\0');
    }
    body += "data";
    PutU32(body, static_cast<uint32_t>(layout.frames * block));
    for (uint64_t i = 0; i < layout.frames; ++i) {
        const double s = 0.25 * std::sin(static_cast<double>(i) * 0.05);
        for (int c = 0; c < layout.channels; ++c) {
            if (layout.formatTag == 3) {
                const float f = static_cast<float>(s);
                uint32_t raw;
                static_assert(sizeof(raw) == sizeof(f));
                __builtin_memcpy(&raw, &f, sizeof(f));
                PutU32(body, raw);
            } else if (layout.bits == 8) {
                body += static_cast<char>(static_cast<uint8_t>(128 + std::lround(s * 127)));
            } else {
                const int64_t v = std::lround(s * static_cast<double>((int64_t{1} << (layout.bits - 1)) - 1));
                for (int b = 0; b < layout.bits / 8; ++b) body += static_cast<char>((v >> (8 * b)) & 0xFF);
            }
        }
    }
    std::string out = "RIFF";
    PutU32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}
