/*
 * Small independent behaviours for timed self-destruction, cursor hiding and a music switch, plus
 * two types without behaviour. The switch stores no on/off state: it reads the audio settings at
 * start and after a press, then shows the matching object.
 */
#include "framework/extensions/SmallWidgets.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Screen.h"

namespace BNGameplay {

void KillMePlease::Reflect(engine::TypeInfo<KillMePlease>& t) {
    t.Field("m_onAwake", &KillMePlease::m_onAwake).Field("m_killTime", &KillMePlease::m_killTime);
}

// Awake and Start test m_onAwake in opposite senses, so only one of them schedules the
// destruction.
void KillMePlease::Awake() {
    if (m_onAwake) engine::Object::Destroy(GetGameObject(), m_killTime);
}

void KillMePlease::Start() {
    if (!m_onAwake) engine::Object::Destroy(GetGameObject(), m_killTime);
}

void HideCursor::Reflect(engine::TypeInfo<HideCursor>&) {}

void HideCursor::Update() {
    // Repeating this each frame overrides code elsewhere that shows the cursor again.
    engine::Screen::SetCursorVisible(false);
}

void SoundToggleWidget::Reflect(engine::TypeInfo<SoundToggleWidget>& t) {
    t.Field("m_on", &SoundToggleWidget::m_on)
        .Field("m_off", &SoundToggleWidget::m_off)
        .Method("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::Start() {
    Refresh();
}

void SoundToggleWidget::OnMusicTooglePressed() {
    if (BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio()) {
        // Read once before either write, so both settings end up equal even if they differed:
        // music on with effects off turns both off.
        const bool enable = !audio->MusicEnabled();
        audio->MusicEnabled(enable);
        audio->SFXEnabled(enable);
    }
    Refresh();
}

void SoundToggleWidget::Refresh() {
    BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
    // Without audio access music counts as off, so m_off is shown.
    const bool music = audio && audio->MusicEnabled();
    if (engine::GameObject* on = m_on.Get()) on->SetActive(music);
    if (engine::GameObject* off = m_off.Get()) off->SetActive(!music);
}

void MatchBoxCollider::Reflect(engine::TypeInfo<MatchBoxCollider>&) {}
void CameraDebugPageCreator::Reflect(engine::TypeInfo<CameraDebugPageCreator>&) {}

}  // namespace BNGameplay
