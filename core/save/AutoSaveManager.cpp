#include "core/save/AutoSaveManager.h"

#include "core/facade/Umbrella.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

engine::Event<>& AutoSaveManager::AutoSaveEvent() {
    static engine::Event<> s_autoSaveEvent;
    return s_autoSaveEvent;
}

void AutoSaveManager::Reflect(engine::TypeInfo<AutoSaveManager>& t) {
    t.Field("m_autoSaveEveryXMs", &AutoSaveManager::m_autoSaveEveryXMs);
}

void AutoSaveManager::Start() {
    m_autoSaveTimer = 0.0f;
    m_autoSaveTimeSeconds = static_cast<float>(m_autoSaveEveryXMs) / 1000.0f;
}

void AutoSaveManager::Update() {
    m_autoSaveTimer += engine::Time::unscaledDeltaTime();
    if (m_autoSaveTimer <= m_autoSaveTimeSeconds) return;
    m_autoSaveTimer = 0.0f;
    AutoSaveEvent().Send();
    // The game's save call: through the facade, so it reaches whatever save store the boot gave it.
    if (CoreAccess* core = Umbrella::Instance().Core()) core->SaveBucketData();
}

}  // namespace BNCore
