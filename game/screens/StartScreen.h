#pragma once
#include "core/ui/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace BNGameplay {
class FadeWidget;
}

// The first screen: one frame after it starts it fades out by itself and starts the game. There is
// no tap to start.
class StartScreen : public BNUserInterface::Screen {
public:
    static void Reflect(engine::TypeInfo<StartScreen>& t);

protected:
    void Start() override;

private:
    engine::Routine FadeOutAndStart();

    engine::Ref<BNGameplay::FadeWidget> m_fadeWidget;
    engine::Ref<engine::GameObject> m_fakeWidget;
};
