#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// The root of a stage scene: when it wakes under a scenario handler it places itself so that its
// start point lands where the previous root ended, and hands on its own end point and direction.
// Points are relative to the root, in its unrotated frame.
class SceneRoot : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SceneRoot>& t);

    // The points and direction with the root's rotation applied.
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    engine::Vector3 EndPointForward() const;

    // Authoring forms: points as world positions (root position plus offset, without rotation).
    engine::Vector3 StartPointEditor() const;
    void StartPointEditor(engine::Vector3 world);
    engine::Vector3 EndPointEditor() const;
    void EndPointEditor(engine::Vector3 world);
    engine::Vector3 EndPointForwardEditor() const { return m_endPointForward; }
    void EndPointForwardEditor(engine::Vector3 direction) { m_endPointForward = direction; }

    void SetStartPoint(engine::Vector3 point) { m_startPosition = point; }
    void SetEndPoint(engine::Vector3 point) { m_endPosition = point; }
    void SetEndPointForward(engine::Vector3 direction) { m_endPointForward = direction; }

    engine::Vector3 m_endPosition;
    engine::Vector3 m_startPosition;
    engine::Vector3 m_endPointForward{0.0f, 0.0f, 1.0f};

protected:
    void Awake() override;
};

// Marks the hierarchy of a stage scene; no data, no behaviour.
class SceneRootHierarchy : public engine::Behaviour {};

}  // namespace BNGameplay
