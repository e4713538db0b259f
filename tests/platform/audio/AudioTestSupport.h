#pragma once
#include <memory>
#include <string>

#include "WavBytes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestWorld.h"

// A world with the audio types registered; sounds are written into the test's own assets folder.
class AudioTest : public TestWorld {
protected:
    AudioTest() { engine::RegisterAudioTypes(); }

    std::shared_ptr<engine::AudioClip> WriteClip(const std::string& path, const WavLayout& layout) {
        WriteAsset("Resources/" + path + ".wav", MakeWav(layout));
        return engine::Resources::Load<engine::AudioClip>(path);
    }
    engine::AudioSystem& Audio() { return World().Service<engine::AudioSystem>(); }
};
