/*
 * Runs the SDL backend against a driver chosen through an environment variable, once with the
 * dummy driver and once with a name that cannot be opened. The variable has to be set before
 * UseBackend, because SDL reads it when audio is opened. UseBackend returns the kind really in
 * use, which is how the fallback shows.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/GameObject.h"

using engine::AudioSource;
using engine::AudioSystem;
using engine::LogLevel;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string before setenv runs, since that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty m_old is taken to mean there was no earlier value, so the variable is removed.
        if (m_old.empty()) {
            ::unsetenv(m_name);
        } else {
            ::setenv(m_name, m_old.c_str(), 1);
        }
    }

private:
    // Keeps the pointer and not a copy, so the name must outlive this object; string literals do.
    const char* m_name;
    std::string m_old;
};

class SdlBackendTests : public AudioTest {};

// Plays through SDL2_mixer's dummy driver: what the device does with time is not asserted, only
// that every operation goes through without an error.
TEST_F(SdlBackendTests, OpensOnTheDummyDriverAndPlays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(Audio().UseBackend(AudioSystem::BackendKind::Sdl), AudioSystem::BackendKind::Sdl);
    EXPECT_EQ(Audio().Backend().Name(), "sdl");
    EXPECT_GT(Audio().OutputRate(), 0);

    std::ifstream in(std::string(RH_REPO_ASSETS) + "/Resources/Audio/Tone.ogg", std::ios::binary);
    std::ostringstream ogg;
    ogg << in.rdbuf();
    WriteAsset("Resources/Audio/Tone.ogg", ogg.str());
    const auto tone = engine::Resources::Load<engine::AudioClip>("Audio/Tone");
    const auto hum = WriteClip("Audio/Hum", {22050, 2, 16, 2205, 1, false});

    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(hum);
    // Looping keeps IsPlaying true however fast the device consumes the 0.1 s clip.
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(tone, 0.5f);
    EXPECT_EQ(source->GetOneShotVoices().size(), 1u);
    Step(3, 0.005);
    source->SetPitch(1.5f);  // resampled, carries on from where it was
    source->SetVolume(0.3f);
    source->Pause();
    Step(2, 0.005);
    source->UnPause();
    source->SetLoop(false);
    source->PlayDelayed(0.01f);
    AudioSource::PlayClipAtPoint(tone, engine::Vector3());
    for (int i = 0; i < 20; ++i) source->PlayOneShot(hum);  // more voices than the first channels
    Step(3, 0.005);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Logged(LogLevel::Error).empty()) << Logged(LogLevel::Error).front();
}

TEST_F(SdlBackendTests, NoDeviceFallsBackToSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(Audio().UseBackend(AudioSystem::BackendKind::Sdl), AudioSystem::BackendKind::Silent);
    EXPECT_TRUE(LogContains(LogLevel::Warning, "playing silently"));
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(WriteClip("Audio/Hum", {22050, 1, 16, 2205, 1, false}));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 2205 / 22050 = 0.1 s, so this one step finishes it. Timing can be asserted
    // here because the silent backend moves with Step.
    Step(1, 0.1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
