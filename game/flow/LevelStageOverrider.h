#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// A debugging aid: a build with this component starts from the stage whose scene list holds
// `debugScene`. It waits, across scene changes, for the first scene load at which a level order
// exists, moves the progress to the first (level, stage) listing that scene, and removes itself
// whether or not one was found.
class LevelStageOverrider : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<LevelStageOverrider>& t);

    std::string debugScene;

protected:
    void Awake() override;

private:
    void OnSceneLoaded();
    // Looks through the level order; logs and returns false when nothing lists the scene.
    bool OverrideProgress();

    engine::Subscription m_sceneLoaded;
};
