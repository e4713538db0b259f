#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Image;
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// The level's kill progress: the fill, the current and next level numbers, and the particle shown
// once the kill target is reached.
class ProgressBarUI : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ProgressBarUI>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLevelTexts();
    void OnLevelActivated();
    void OnProgress(float progress);
    void OnRemainingZombies(int remaining);

    engine::Ref<engine::Image> m_fill;
    engine::Ref<engine::Text> m_currentLevelText;
    engine::Ref<engine::Text> m_nextLevelText;
    engine::Ref<engine::GameObject> m_endParticleSystem;

    engine::Subscription m_progressBar;
    engine::Subscription m_levelActivated;
    engine::Subscription m_remainingZombies;
};
