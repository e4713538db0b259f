/*
 * Walks the chunk list of a WAV file held in memory, notes the format and where the samples lie,
 * then checks that the numbers agree and derives the frame count. The byte helpers do no bounds
 * checks, so Parse tests the sizes before each read. A header is returned only after every check
 * has passed; the first failure throws.
 */
#include "platform/audio/WavHeader.h"

#include <cstring>
#include <string>

#include "platform/engine/Error.h"

namespace engine {

namespace {
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MAX_CHANNELS = 8;
constexpr int MAX_FREQUENCY = 384000;

// Little-endian: the bytes 0x44 0xAC read as 0xAC44, which is 44100.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Widening before the shift keeps a top byte of 0x80 or more out of a signed int's sign bit.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}
}  // namespace

bool WavHeader::LooksLikeWav(const std::vector<uint8_t>& bytes) {
    // The size test must come first, since Tag reads four bytes from offset 8.
    return bytes.size() >= 12 && Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE");
}

WavHeader WavHeader::Parse(const std::vector<uint8_t>& bytes) {
    if (!LooksLikeWav(bytes)) throw Error("not a RIFF/WAVE file");
    WavHeader header;
    bool haveFormat = false;
    bool haveData = false;
    uint16_t formatTag = 0;
    size_t at = 12;
    // Chunks in any order; each is padded to an even size. A data chunk cut short by the end of the
    // file still plays what is there (players do the same).
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (Tag(bytes, at, "fmt ")) {
            // Sixteen bytes reach just past the last field read below, the two bytes at offset 14.
            if (size < 16 || size > available) throw Error("the fmt chunk is too short");
            formatTag = U16(bytes, body);
            header.channels = U16(bytes, body + 2);
            header.frequency = static_cast<int>(U32(bytes, body + 4));
            header.blockAlign = U16(bytes, body + 12);
            header.bitsPerSample = U16(bytes, body + 14);
            if (formatTag == FORMAT_EXTENSIBLE) {
                // WAVEFORMATEXTENSIBLE: the real format is the first two bytes of the sub-format id.
                if (size < 40) throw Error("the extensible fmt chunk is too short");
                formatTag = U16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            header.dataOffset = body;
            header.dataSize = size;
            if (size > available) {
                header.dataSize = available;
                header.truncated = true;
            }
            haveData = true;
        }
        // Samples placed before the format are accepted, so the walk ends only once both are
        // known.
        if (haveFormat && haveData) break;
        // An odd size adds one pad byte: a chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        const size_t step = 8 + static_cast<size_t>(size) + (size & 1u);
        // Comparing with the bytes that remain keeps the offset from passing the end of the
        // buffer.
        if (step > bytes.size() - at) break;
        at += step;
    }
    if (!haveFormat) throw Error("no fmt chunk");
    if (!haveData) throw Error("no data chunk");

    if (formatTag == FORMAT_PCM) {
        header.format = SampleFormat::Pcm;
        const int bits = header.bitsPerSample;
        if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
            throw Error("unsupported PCM sample size of " + std::to_string(bits) + " bits");
        }
    } else if (formatTag == FORMAT_FLOAT) {
        header.format = SampleFormat::Float;
        if (header.bitsPerSample != 32) {
            throw Error("unsupported float sample size of " + std::to_string(header.bitsPerSample) + " bits");
        }
    } else {
        throw Error("unsupported sample encoding " + std::to_string(formatTag) +
                    " (only PCM and 32-bit float play)");
    }
    if (header.channels < 1 || header.channels > MAX_CHANNELS) {
        throw Error("unsupported channel count " + std::to_string(header.channels));
    }
    // A stored rate above the int range has become negative by now and fails the lower bound.
    if (header.frequency < 1 || header.frequency > MAX_FREQUENCY) {
        throw Error("unsupported sample rate " + std::to_string(header.frequency));
    }
    // Two channels of 16 bits need 4. With the channel and bit checks above, this also guarantees
    // a nonzero divisor below.
    if (header.blockAlign != header.channels * header.bitsPerSample / 8) {
        throw Error("the block size does not match channels and sample size");
    }
    // A trailing partial frame is dropped: 1002 bytes in blocks of 4 give 250 frames.
    header.frames = header.dataSize / static_cast<size_t>(header.blockAlign);
    return header;
}

}  // namespace engine
