/*
 * Checks that sound files loaded through Resources::Load report the encoding, layout and length
 * that their bytes declare, and that undecodable bytes still give a clip that can be handed to a
 * source. Tests write their files into the test's assets folder first and then load them by a path
 * without extension, so the write has to come before the load. The last test reaches a clip and a
 * mixer group by name from prefab JSON, and then breaks those names one at a time.
 */
#include <fstream>
#include <sstream>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

using engine::AudioClip;
using engine::LogLevel;
using engine::Resources;

namespace {

// Opens in binary mode so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string here, not an error, so in the Ogg test it is the checks on the loaded clip that notice.
std::string ReadRepoAsset(const std::string& relative) {
    std::ifstream in(std::string(RH_REPO_ASSETS) + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AudioClipTests : public AudioTest {};

struct WavCase {
    const char* name;
    WavLayout layout;
    // Seconds, frames divided by frequency: 4410 frames at 44100 Hz give 0.1, whatever the channel
    // count or bit depth.
    double length;
};

TEST_F(AudioClipTests, WavLengthAndLayoutComeFromTheHeader) {
    // The braces follow WavLayout's field order: frequency, channels, bits, frames, format tag,
    // LIST chunk first. The LIST case moves "fmt " away from its usual offset, so it passes only
    // if the reader walks the chunks and honours the pad byte.
    const WavCase cases[] = {
        {"Mono8", {22050, 1, 8, 11025, 1, false}, 0.5},
        {"Stereo16", {44100, 2, 16, 4410, 1, false}, 0.1},
        {"Mono24AfterListChunk", {48000, 1, 24, 24000, 1, true}, 0.5},
        {"StereoFloat", {8000, 2, 32, 4000, 3, false}, 0.5},
        {"Extensible16", {16000, 1, 16, 4000, 0xFFFE, false}, 0.25},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = WriteClip(std::string("Audio/") + c.name, c.layout);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetEncoding(), AudioClip::Encoding::Wav);
        // The clip is named after the last part of its path, so "Audio/Mono8" gives "Mono8".
        EXPECT_EQ(clip->GetName(), c.name);
        EXPECT_EQ(clip->GetFrequency(), c.layout.frequency);
        EXPECT_EQ(clip->GetChannels(), c.layout.channels);
        EXPECT_EQ(clip->GetSamples(), c.layout.frames);
        EXPECT_DOUBLE_EQ(clip->GetLengthSeconds(), c.length);
    }
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(AudioClipTests, OggLengthComesFromTheStream) {
    // Resources reads from the test's own folder, so the repository's file is copied there before
    // the load.
    WriteAsset("Resources/Audio/Tone.ogg", ReadRepoAsset("Resources/Audio/Tone.ogg"));
    const auto clip = Resources::Load<AudioClip>("Audio/Tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetEncoding(), AudioClip::Encoding::Ogg);
    EXPECT_EQ(clip->GetFrequency(), 22050);
    EXPECT_EQ(clip->GetChannels(), 1);
    EXPECT_EQ(clip->GetSamples(), 11025u);
    EXPECT_DOUBLE_EQ(clip->GetLengthSeconds(), 0.5);
}

TEST_F(AudioClipTests, AFileThatWillNotDecodeLoadsAsSilenceWithAnError) {
    std::string noData = MakeWav({});
    // The first "data" in the default layout is the chunk tag at offset 36, ahead of the samples.
    // Renaming it keeps the file's size but leaves no data chunk to find.
    noData.replace(noData.find("data"), 4, "junk");
    std::string adpcm = MakeWav({});
    adpcm[20] = 2;  // format tag: MS ADPCM
    std::string badBlock = MakeWav({});
    // Offset 32 is the low byte of the block align. Mono 16-bit needs 1 * 16 / 8 = 2, so 7
    // contradicts the other fields.
    badBlock[32] = 7;  // block align that fits no layout
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"Garbage.wav", "not a sound at all"},
        {"Empty.wav", ""},
        {"HeaderOnly.wav", MakeWav({}).substr(0, 12)},
        {"NoData.wav", noData},
        {"Adpcm.wav", adpcm},
        {"BadBlock.wav", badBlock},
        {"BrokenVorbis.ogg", "OggS" + std::string(200, '\x5a')},
        {"TruncatedVorbis.ogg", ReadRepoAsset("Resources/Audio/Tone.ogg").substr(0, 60)},
    };
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, an error left by an earlier case could satisfy a later one's log check.
        ClearLog();
        WriteAsset(std::string("Resources/Audio/") + c.file, c.bytes);
        // Cuts the name at its first dot, so "Garbage.wav" is loaded as "Audio/Garbage".
        const std::string path =
            std::string("Audio/") + std::string(c.file).substr(0, std::string(c.file).find('.'));
        const auto clip = Resources::Load<AudioClip>(path);
        // A failed decode still yields a clip object, marked as a placeholder with length zero, so
        // callers get something to assign instead of null.
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->IsPlaceholder());
        EXPECT_EQ(clip->GetLength(), 0.0f);
        EXPECT_TRUE(LogContains(LogLevel::Error, c.file));
        // It plays as silence: never playing, and nothing breaks.
        source->SetClip(clip);
        source->Play();
        source->PlayOneShot(clip);
        Step();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioClipTests, AuthoredSourceNamesItsClipAndGroup) {
    WriteClip("Audio/Hum", {22050, 1, 16, 22050, 1, false});
    WriteAsset("Resources/Audio/Mix.mixer.json",
               R"({"groups": [{"name": "Master"}, {"name": "SFX", "volume": 0.5}]})");
    WriteAsset("Resources/Prefabs/Speaker.prefab.json", R"({"id": 1, "name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"m_clip": {"asset": "Audio/Hum"}, "m_loop": true, "m_volume": 0.8,
         "m_outputAudioMixerGroup": {"asset": "Audio/Mix", "group": "SFX"}}}]})");
    auto* speaker = Resources::Load<engine::AudioSource>("Prefabs/Speaker");
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->GetClip(), nullptr);
    EXPECT_EQ(speaker->GetClip()->GetName(), "Hum");
    EXPECT_EQ(speaker->GetOutputAudioMixerGroup().GetName(), "SFX");
    EXPECT_TRUE(speaker->GetLoop());
    // Source volume 0.8 times the SFX group's 0.5 gives 0.4. Master states no volume and so counts
    // as 1.
    EXPECT_FLOAT_EQ(speaker->GetEffectiveVolume(), 0.4f);

    // A name that leads nowhere fails the load and says which.
    const struct {
        const char* field;
        const char* value;
        const char* named;
    } bad[] = {
        {"m_clip", R"({"asset": "Audio/Nothing"})", "Audio/Nothing"},
        {"m_outputAudioMixerGroup", R"({"asset": "Audio/Mix", "group": "Voices"})", "Voices"},
        {"m_outputAudioMixerGroup", R"({"asset": "Audio/NoMixer", "group": "SFX"})", "Audio/NoMixer"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.named);
        ClearLog();
        // One path is rewritten for each case and the log has just been cleared, so the load must
        // read the new text and report its own bad name.
        WriteAsset("Resources/Prefabs/Broken.prefab.json",
                   std::string(
                       R"({"id": 1, "name": "Broken", "components": [{"type": "AudioSource", "fields": {")") +
                       c.field + "\": " + c.value + "}}]}");
        EXPECT_EQ(Resources::Load<engine::AudioSource>("Prefabs/Broken"), nullptr);
        EXPECT_TRUE(LogContains(LogLevel::Error, c.named));
    }
}

}  // namespace
