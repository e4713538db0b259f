#pragma once
#include <climits>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and the object's place
// in the tree (children in sibling order). World values are derived from the parent chain.
class Transform : public Component {
public:
    Transform* GetParent() const { return m_parent; }
    // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    // A parent inside this transform's own subtree is refused with an error in the log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot();
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws engine::Error for an index out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT_MAX); }
    void DetachChildren();

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) { m_localScale = scale; }
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // The world scale as far as a scale vector can express it (exact without rotated non-uniform parents).
    Vector3 GetLossyScale() const;

    Vector3 GetRight() const;
    Vector3 GetUp() const;
    Vector3 GetForward() const;
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);
    void SetForward(Vector3 direction);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);
    // Moves by `offset` in world space (or local axes when `local`).
    void Translate(Vector3 offset, bool local = true);
    void Rotate(Vector3 eulerDegrees, bool local = true);

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;

private:
    friend class World;
    friend class GameObject;
    void DetachFromParent();
    void NotifyChildrenChanged();
    void Attach(Transform* parent, int index);

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation = Quaternion::identity;
    Vector3 m_localScale{1, 1, 1};
};

}  // namespace engine
