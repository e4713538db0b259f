/*
 * Shows where targets lie by moving one indicator per entry over the parent canvas. AddTarget
 * creates the indicator and its entry in m_targetData; LateUpdate walks the entries and passes
 * those it can show to Place, which tests visibility, fires callbacks, decides on hiding and sets
 * the transform. Entries carry state between frames, so an earlier projection or appearance on
 * screen affects later placements. Awake has to run first, because it computes the movement speed
 * and puts the default template at the front.
 */
#include "game/indicators/OnScreenIndicators.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

// The world's current indicator component.
class IndicatorsInstance : public engine::WorldService {
public:
    explicit IndicatorsInstance(engine::World&) {}
    engine::Ref<OnScreenIndicators> m_instance;
};

IndicatorsInstance& Slot() {
    return engine::World::Require().Service<IndicatorsInstance>();
}

}  // namespace

void OnScreenIndicators::Reflect(engine::TypeInfo<OnScreenIndicators>& t) {
    t.Field("m_indicatorModel", &OnScreenIndicators::m_indicatorModel)
        .Field("m_rotate", &OnScreenIndicators::m_rotate)
        .Field("m_clearOnScreenExit", &OnScreenIndicators::m_clearOnScreenExit)
        .Field("m_projectDirection", &OnScreenIndicators::m_projectDirection)
        .Field("m_scaleWithDistance", &OnScreenIndicators::m_scaleWithDistance)
        .Field("m_framerateIndependent", &OnScreenIndicators::m_framerateIndependent)
        .Field("m_edgeBuffer", &OnScreenIndicators::m_edgeBuffer)
        .Field("m_projectionStep", &OnScreenIndicators::m_projectionStep)
        .Field("m_maxScale", &OnScreenIndicators::m_maxScale)
        .Field("m_minScale", &OnScreenIndicators::m_minScale)
        .Field("m_indicators", &OnScreenIndicators::m_indicators)
        .Field("m_targetCamera", &OnScreenIndicators::m_targetCamera)
        .Method("Show", &OnScreenIndicators::Show)
        .Method("Hide", &OnScreenIndicators::Hide)
        .Method("ClearAllTargets", &OnScreenIndicators::ClearAllTargets);
}

// Asks for the current world itself instead of going through Slot, so that a call without a world
// yields null.
OnScreenIndicators* OnScreenIndicators::Instance() {
    engine::World* world = engine::World::Current();
    return world ? world->Service<IndicatorsInstance>().m_instance.Get() : nullptr;
}

void OnScreenIndicators::Awake() {
    Slot().m_instance = this;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The step grows with the screen diagonal: 1920 by 1080 gives about 2203, times 0.005 about
    // 11. It is computed once, so a later change of resolution does not alter it.
    m_moveSpeedScaled = std::sqrt(width * width + height * height) * MOVE_SPEED;
    if (m_indicatorModel) {
        // The model belongs at index 0, where AddTarget falls back to. It is taken out of its old
        // place first, so [A, B, model] becomes [model, A, B] instead of listing it twice.
        auto it = std::find(m_indicators.begin(), m_indicators.end(), m_indicatorModel);
        if (it != m_indicators.end()) m_indicators.erase(it);
        m_indicators.insert(m_indicators.begin(), m_indicatorModel);
    }
    if (!m_targetCamera) m_targetCamera = engine::Camera::GetMain();
}

void OnScreenIndicators::OnDestroy() {
    IndicatorsInstance& slot = Slot();
    // Only the current holder empties the slot; otherwise destroying an older component would
    // unseat the newer one that replaced it.
    if (slot.m_instance.Get() == this) slot.m_instance = nullptr;
}

void OnScreenIndicators::RegisterIndicatorObject(engine::GameObject* indicatorTemplate) {
    if (!indicatorTemplate) return;
    if (std::find(m_indicators.begin(), m_indicators.end(), indicatorTemplate) == m_indicators.end())
        m_indicators.emplace_back(indicatorTemplate);
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, engine::GameObject* indicatorTemplate,
                                  bool forceShowOnScreen, std::function<void()> enterCallback,
                                  std::function<void()> exitCallback) {
    // Registering first ensures that a non-null template is found below. Null is not registered,
    // and a failed search falls back to index 0.
    RegisterIndicatorObject(indicatorTemplate);
    const auto it = std::find(m_indicators.begin(), m_indicators.end(), indicatorTemplate);
    const int index = it == m_indicators.end() ? 0 : static_cast<int>(it - m_indicators.begin());
    return AddTarget(target, forceShowOnScreen, index, std::move(enterCallback), std::move(exitCallback));
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, bool forceShowOnScreen, int templateIndex,
                                  std::function<void()> enterCallback, std::function<void()> exitCallback) {
    if (!target) {
        engine::Log::Error("OnScreenIndicators: AddTarget without a target");
        return -1;
    }
    const int count = static_cast<int>(m_indicators.size());
    // With three templates, both 3 and -1 become 0. With none, 0 is still out of range, hence the
    // second check of count before indexing.
    if (templateIndex < 0 || templateIndex >= count) templateIndex = 0;
    const engine::GameObject* chosen =
        count > 0 ? m_indicators[static_cast<size_t>(templateIndex)].Get() : nullptr;
    if (!chosen) {
        engine::Log::Error("OnScreenIndicators: no indicator template for " + target->GetName());
        return -1;
    }
    // The entry is stored only once the indicator exists, so every return of -1 leaves
    // m_targetData unchanged.
    engine::GameObject* indicator = engine::Instantiate(chosen, GetTransform());
    if (!indicator) return -1;
    OnScreenIndicatorTargetData entry;
    entry.target = target;
    entry.indicator = indicator;
    entry.uniqueId = static_cast<int>(m_targetData.size());
    entry.forceShowOnScreen = forceShowOnScreen;
    entry.EnterScreenCallback = std::move(enterCallback);
    entry.ExitScreenCallback = std::move(exitCallback);
    m_targetData.push_back(std::move(entry));
    return m_targetData.back().uniqueId;
}

// Removes only the first entry for the target; one added twice needs a second call. Later entries
// move down a place, so positions held by callers may shift.
void OnScreenIndicators::RemoveTarget(const engine::GameObject* target) {
    auto it = std::find_if(
        m_targetData.begin(), m_targetData.end(),
        [target](const OnScreenIndicatorTargetData& entry) { return entry.target.Get() == target; });
    if (it == m_targetData.end()) return;
    if (engine::GameObject* indicator = it->indicator.Get()) engine::Object::Destroy(indicator);
    m_targetData.erase(it);
}

// Like RemoveTarget, this does not run the exit callbacks.
void OnScreenIndicators::ClearAllTargets() {
    for (OnScreenIndicatorTargetData& entry : m_targetData)
        if (engine::GameObject* indicator = entry.indicator.Get()) engine::Object::Destroy(indicator);
    m_targetData.clear();
}

// The index is a position in the list, not an id; GetIndicatorIndex converts. The flag is only
// stored here and takes effect at the end of Place.
void OnScreenIndicators::ToggleIndicator(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(m_targetData.size())) return;
    m_targetData[static_cast<size_t>(index)].active = active;
}

int OnScreenIndicators::GetIndicatorIndex(int id) const {
    for (size_t i = 0; i < m_targetData.size(); ++i)
        if (m_targetData[i].uniqueId == id) return static_cast<int>(i);
    return -1;
}

// For example (2, 4, -8) is divided by 4 and gives (0.5, 1, -2), so a negative component can still
// exceed 1 in size.
engine::Vector3 OnScreenIndicators::Vector3Maximize(engine::Vector3 v) {
    const float largest = std::max({std::max(v.x, 0.0f), v.y, v.z});
    // Nothing positive to scale by: there is no direction to stretch.
    if (!(largest > 0.0f)) return engine::Vector3::zero;
    return v / largest;
}

// The borders count as on screen: x = 1.0 passes and 1.01 does not.
bool OnScreenIndicators::OnScreen(engine::Vector3 viewport) {
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void OnScreenIndicators::LateUpdate() {
    const engine::Camera* camera = m_targetCamera.Get();
    for (OnScreenIndicatorTargetData& entry : m_targetData) {
        engine::GameObject* indicator = entry.indicator.Get();
        if (!indicator) continue;
        // A target that has gone has nothing to point at.
        if (!m_showing || !camera || !entry.target) {
            // The entry stays in the list, so its indicator can return after Show or once a camera
            // is set.
            indicator->SetActive(false);
            continue;
        }
        Place(entry, *camera);
    }
}

// Expects a live indicator and target, which LateUpdate has checked; the target is dereferenced
// without another test.
void OnScreenIndicators::Place(OnScreenIndicatorTargetData& entry, const engine::Camera& camera) {
    engine::GameObject* indicator = entry.indicator.Get();
    const engine::Transform* target = entry.target->GetTransform();
    engine::Vector3 point = target->GetPosition();
    const bool onScreen = OnScreen(camera.WorldToViewportPoint(point));
    if (!onScreen) {
        if (m_projectDirection) {
            // A projection once found is reused until the target comes on screen, even if the
            // target moves or turns meanwhile. This avoids repeating the search every frame.
            if (entry.projectionCalculated) {
                point = entry.projectedPosition;
            } else {
                // Walks ahead of the target in equal steps until a point is on screen. If the view
                // begins 3.5 units ahead and the step is 1, the fourth step ends the search.
                const engine::Vector3 step = target->GetForward() * m_projectionStep;
                bool found = false;
                for (int i = 0; i < MAX_ITERATIONS && !found; ++i) {
                    point += step;
                    found = OnScreen(camera.WorldToViewportPoint(point));
                }
                entry.projectedPosition = point;
                // A failed search is not kept: the last point tried serves this frame, and the
                // next frame searches again.
                entry.projectionCalculated = found;
            }
        }
        // The exit callback requires an earlier appearance on screen, so a target that starts
        // outside does not trigger it. Neither notified flag is reset, so each callback runs at
        // most once per entry.
        if (entry.onScreenNotified && !entry.outOfScreenNotified) {
            entry.outOfScreenNotified = true;
            if (entry.ExitScreenCallback) entry.ExitScreenCallback();
        }
    } else {
        entry.projectionCalculated = false;
        entry.wasOnScreen = true;
        if (!entry.onScreenNotified) {
            entry.onScreenNotified = true;
            if (entry.EnterScreenCallback) entry.EnterScreenCallback();
        }
        entry.onceOnScreen = true;
    }
    // A callback may have removed the indicator.
    if (!entry.indicator) return;

    // With m_clearOnScreenExit the indicator shows until the target has been on screen and left
    // again. Without it, the indicator shows off screen, and on screen only with
    // forceShowOnScreen. Returning early leaves wasOnScreen as it was.
    const bool hidden = (!onScreen && m_clearOnScreenExit && entry.onceOnScreen) ||
                        (onScreen && !m_clearOnScreenExit && !entry.forceShowOnScreen);
    if (hidden) {
        indicator->SetActive(false);
        return;
    }

    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // Screen size stands in when the parent is missing or has no RectTransform.
    float canvasWidth = screenWidth;
    float canvasHeight = screenHeight;
    if (const engine::Transform* parent = GetTransform()->GetParent())
        if (const auto* rect = parent->GetGameObject()->GetComponent<engine::RectTransform>()) {
            canvasWidth = rect->GetRect().width;
            canvasHeight = rect->GetRect().height;
        }
    const engine::Vector3 p = camera.WorldToScreenPoint(point);
    // Turns a screen coordinate into an offset from the canvas centre, held m_edgeBuffer away from
    // the border. With screen and canvas both 1920 wide and a buffer of 50, 1900 is clamped to
    // 1870 and becomes 910.
    const auto place = [this](float value, float canvas, float screen) {
        const float scaled = screen > 0.0f ? value * canvas / screen : 0.0f;
        // A canvas narrower than both margins keeps its indicators at the middle.
        const float low = std::min(m_edgeBuffer, canvas * 0.5f);
        return engine::Mathf::Clamp(scaled, low, canvas - low) - canvas * 0.5f;
    };
    const float x = place(p.x, canvasWidth, screenWidth);
    const float y = place(p.y, canvasHeight, screenHeight);
    engine::Transform* indicatorTransform = indicator->GetTransform();
    const engine::Vector3 goal{x, y, 0.0f};
    // The flag starts true and is set again on screen, so a first showing jumps straight to its
    // goal; later off-screen frames glide towards it.
    if (entry.wasOnScreen) {
        indicatorTransform->SetLocalPosition(goal);
    } else {
        const float speed =
            m_framerateIndependent ? m_moveSpeedScaled * engine::Time::deltaTime() : m_moveSpeedScaled;
        indicatorTransform->SetLocalPosition(
            engine::Vector3::MoveTowards(indicatorTransform->GetLocalPosition(), goal, speed));
    }
    if (m_rotate) {
        // Measured from straight up to the indicator's offset from the centre, so one directly
        // above the centre stays unrotated.
        const float angle = engine::Vector2::SignedAngle(engine::Vector2::up, engine::Vector2(x, y));
        indicatorTransform->SetLocalRotation(engine::Quaternion::AngleAxis(-angle, engine::Vector3::back));
    }
    if (m_scaleWithDistance && screenWidth > 0.0f && screenHeight > 0.0f) {
        // Distance from the screen centre in screen fractions: 0.5 at the middle of an edge, about
        // 0.71 in a corner, more beyond.
        const float d = engine::Vector2((p.x - screenWidth / 2.0f) / screenWidth,
                                        (p.y - screenHeight / 2.0f) / screenHeight)
                            .Magnitude();
        const float s =
            engine::Mathf::Clamp((m_maxScale - m_minScale) * d * DOUBLE_SCREEN_SIZE, m_minScale, m_maxScale);
        // Mirrors the scale within its limits so that distant targets get smaller indicators. With
        // limits 1 and 2, a d of 0.9 gives s = 1.8 and e = 1.2, while any d up to 0.5 gives the
        // full 2.
        const float e = m_maxScale - s + m_minScale;
        const engine::Vector3 size{e, e, e};
        if (entry.wasOnScreen)
            indicatorTransform->SetLocalScale(size);
        else
            indicatorTransform->SetLocalScale(
                engine::Vector3::MoveTowards(indicatorTransform->GetLocalScale(), size, SCALE_SPEED));
    }
    // Applied last, so an indicator that is toggled off still moves along and is in place when
    // switched on.
    indicator->SetActive(entry.active);
    // Cleared only after both position and scale have read it.
    entry.wasOnScreen = false;
}
