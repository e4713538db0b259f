#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// An opaque cover over the scene until the first stage has been generated; then it removes itself.
class FakeSplashScreen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<FakeSplashScreen>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> m_loadingText;  // authored, not driven
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Subscription m_levelGenerated;
};

}  // namespace BNGameplay
