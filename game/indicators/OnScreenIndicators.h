#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"

namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

// Marks targets with indicators on a canvas: a target off the screen gets its indicator at the
// canvas edge nearest it, and on screen the indicator is hidden unless asked to stay. The canvas is
// the rectangle of this component's parent; indicators are created under this component.
class OnScreenIndicators : public engine::Behaviour {
public:
    struct OnScreenIndicatorTargetData {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::GameObject> indicator;
        int uniqueId = 0;
        engine::Vector3 projectedPosition;
        bool projectionCalculated = false;
        bool onceOnScreen = false;
        bool onScreenNotified = false;
        bool outOfScreenNotified = false;
        bool forceShowOnScreen = false;
        bool wasOnScreen = true;
        bool active = true;
        std::function<void()> EnterScreenCallback;
        std::function<void()> ExitScreenCallback;
    };

    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2.0f;

    static void Reflect(engine::TypeInfo<OnScreenIndicators>& t);
    // The last one created in this world (none once it is gone).
    static OnScreenIndicators* Instance();

    // Both answer the new entry's id: its place in the list when it was added.
    int AddTarget(engine::GameObject* target, engine::GameObject* indicatorTemplate,
                  bool forceShowOnScreen = false, std::function<void()> enterCallback = nullptr,
                  std::function<void()> exitCallback = nullptr);
    // A template index past the list (or negative) takes the default template. -1, with an error
    // logged, when there is no template at all or no target.
    int AddTarget(engine::GameObject* target, bool forceShowOnScreen = false, int templateIndex = 0,
                  std::function<void()> enterCallback = nullptr,
                  std::function<void()> exitCallback = nullptr);
    void RegisterIndicatorObject(engine::GameObject* indicatorTemplate);
    void RemoveTarget(const engine::GameObject* target);
    void ClearAllTargets();
    void SetTargetCamera(engine::Camera* camera) { m_targetCamera = camera; }
    void Show() { m_showing = true; }
    void Hide() { m_showing = false; }
    // Checked: an index outside the list changes nothing.
    void ToggleIndicator(int index, bool active);
    int GetIndicatorIndex(int id) const;
    // v over the largest of max(v.x, 0), v.y and v.z; zero when no component is positive.
    static engine::Vector3 Vector3Maximize(engine::Vector3 v);

    const std::vector<OnScreenIndicatorTargetData>& TargetData() const { return m_targetData; }
    const std::vector<engine::Ref<engine::GameObject>>& Indicators() const { return m_indicators; }
    void SetOptions(bool rotate, bool clearOnScreenExit, bool projectDirection, bool scaleWithDistance) {
        m_rotate = rotate;
        m_clearOnScreenExit = clearOnScreenExit;
        m_projectDirection = projectDirection;
        m_scaleWithDistance = scaleWithDistance;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Place(OnScreenIndicatorTargetData& entry, const engine::Camera& camera);
    static bool OnScreen(engine::Vector3 viewport);

    engine::Ref<engine::GameObject> m_indicatorModel;
    bool m_rotate = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    bool m_framerateIndependent = false;
    float m_edgeBuffer = 50.0f;
    float m_projectionStep = 1.0f;
    float m_maxScale = 2.0f;
    float m_minScale = 1.0f;
    float m_moveSpeedScaled = 0.0f;
    bool m_showing = true;
    std::vector<OnScreenIndicatorTargetData> m_targetData;
    std::vector<engine::Ref<engine::GameObject>> m_indicators;
    engine::Ref<engine::Camera> m_targetCamera;
};
