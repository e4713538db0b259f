/*
 * Flies one coin icon from a world point to a spot on the canvas. MoveToTarget stores both ends
 * and starts Fly, which grows the icon, moves it and finally hands it back through ReturnToPool.
 * The start is kept in world space and projected anew each frame, while the end stays fixed in the
 * parent's frame.
 */
#include "game/hud/CashUI.h"

#include <algorithm>

#include "core/ui/ScreenManager.h"
#include "framework/ease/BNEase.h"
#include "framework/extensions/CanvasPositioningExtensions.h"
#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void CashUI::Reflect(engine::TypeInfo<CashUI>&) {}

void CashUI::Awake() {
    m_rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
    // The root of the game's own canvas is preferred; the screen manager's canvas is the fallback.
    // With neither, StartOnCanvas fails and icons wait at their end point.
    engine::Canvas* canvas = nullptr;
    if (GameManager* manager = ExistingGameManager()) {
        if (engine::Canvas* gameCanvas = manager->GetCanvas()) canvas = gameCanvas->GetRootCanvas();
    }
    if (!canvas && BNUserInterface::ScreenManager::Exist())
        canvas = BNUserInterface::ScreenManager::Instance()->GetCanvas();
    m_canvas = canvas;
    // Must be read before the first flight, because MoveToTarget sets the scale to zero.
    m_initScale = GetTransform()->GetLocalScale();
}

void CashUI::MoveToTarget(engine::Vector3 start, engine::Vector3 end, engine::Transform* parent) {
    m_initWorldPos = start + engine::Random::InsideUnitSphere() * RANDOM_CIRCLE_OFFSET;
    m_endLocalPos = end;
    GetTransform()->SetParent(parent, false);
    engine::Vector3 onCanvas;
    GetTransform()->SetLocalPosition(StartOnCanvas(onCanvas) ? onCanvas : end);
    GetTransform()->SetLocalScale(engine::Vector3::zero);
    // A flight still running on this icon would move it too and return it to the pool early.
    StopAllCoroutines();
    StartCoroutine(Fly());
}

bool CashUI::StartOnCanvas(engine::Vector3& out) const {
    engine::Canvas* canvas = m_canvas.Get();
    if (!canvas) return false;
    try {
        out = BNGameplay::CanvasPositioningExtensions::WorldToCanvasPosition(canvas, m_initWorldPos);
        out.z = 0.0f;
        return true;
    } catch (const engine::Error& error) {
        engine::Log::Warning(std::string("CashUI: ") + error.what());
        return false;
    }
}

engine::Routine CashUI::Fly() {
    engine::Transform* transform = GetTransform();
    for (float elapsed = 0.0f; elapsed < SCALE_TIMER; elapsed += engine::Time::deltaTime()) {
        const float t = elapsed / SCALE_TIMER;
        engine::Vector3 onCanvas;
        if (StartOnCanvas(onCanvas)) transform->SetLocalPosition(onCanvas);
        transform->SetLocalScale(engine::Vector3::Lerp(engine::Vector3::zero, m_initScale, t));
        co_await engine::NextFrame{};
    }
    transform->SetLocalScale(m_initScale);
    // The path is re-aimed each frame: halfway, at 0.25 of 0.5 seconds, the eased t is 0.5 and the
    // icon sits midway between the start's present canvas position and the end. If the start
    // cannot be placed, both ends coincide and the icon rests there.
    for (float elapsed = 0.0f; elapsed < MOVEMENT_TIMER; elapsed += engine::Time::deltaTime()) {
        const float t = std::clamp(BNGameplay::BNEase::EaseInOutSine(elapsed / MOVEMENT_TIMER), 0.0f, 1.0f);
        engine::Vector3 from;
        if (!StartOnCanvas(from)) from = m_endLocalPos;
        transform->SetLocalPosition(engine::Vector3::Lerp(from, m_endLocalPos, t));
        co_await engine::NextFrame{};
    }
    // The loop stops before t reaches 1, so the exact end is set here.
    transform->SetLocalPosition(m_endLocalPos);
    ReturnToPool();
}

void CashUI::ReturnToPool() {
    // m_pool has no type, so this cast holds only if SetPool was given a CashUIPool.
    if (std::shared_ptr<CashUIPool> pool = std::static_pointer_cast<CashUIPool>(m_pool.lock())) {
        pool->ReturnElement(this);
    } else {
        // An icon whose pool is gone has nowhere to wait: it is removed.
        engine::Object::Destroy(GetGameObject());
    }
}
