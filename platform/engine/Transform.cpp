/*
 * Keeps the parent and child links of the object tree and works out world poses from local ones.
 * Only local position, rotation and scale are stored; world getters climb the parent chain afresh,
 * so moving a parent needs no update of its children, but a read costs more the deeper the object
 * lies. World setters go the other way and convert the value into the parent's space before
 * storing it. Objects without a parent take their sibling order from the scene system, so
 * SetParent keeps the root lists in step and leaves templates out of them.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// A zero divisor gives 0 rather than infinity or NaN: an axis scaled to 0 has no inverse, so
// points along it map back to 0.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
}  // namespace

// ---------------------------------------------------------------- hierarchy

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw Error("child index " + std::to_string(index) + " out of range on '" + GetName() + "' (" +
                    std::to_string(GetChildCount()) + " children)");
    }
    return m_children[static_cast<size_t>(index)];
}

// Tries children in sibling order and backtracks: for "a/b" with two children named "a", the
// second is searched when the first has no "b".
Transform* Transform::Find(std::string_view name) const {
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->GetName() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

// A linear search among the siblings; a root asks the scene system instead, and a root without a
// world reports 0.
int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        World* world = GetWorld();
        return world ? world->Scenes().RootIndex(GetGameObject()) : 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        if (World* world = GetWorld()) world->Scenes().SetRootIndex(GetGameObject(), index);
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The clamp follows the removal, so the index is the final position: in [A, B, C], moving A to
    // 1 gives [B, A, C], and INT_MAX lands last.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    m_parent->NotifyChildrenChanged();
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
}

// Links both directions but neither notifies nor unlinks, so this transform must already be out of
// its old child list. A negative index appends, and one past the end is cut to the end.
void Transform::Attach(Transform* parent, int index) {
    m_parent = parent;
    auto& siblings = parent->m_children;
    const int clamped =
        index < 0 ? static_cast<int>(siblings.size()) : std::min(index, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf starts at the transform itself, so parenting to itself is refused too. With a
    // cycle, climbing the parent chain would never end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent '" + GetName() + "' under its own descendant '" + parent->GetName() + "'");
        return;
    }
    GameObject* object = GetGameObject();
    World* world = GetWorld();
    // The world pose must be read before unlinking, because these getters climb through m_parent,
    // which changes below.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    const bool isTemplate = object->IsTemplate();
    const int scene = object->GetSceneHandle();
    Transform* oldParent = m_parent;
    if (oldParent) {
        DetachFromParent();
    } else if (!isTemplate && world) {
        world->Scenes().RemoveRoot(object);
    }
    if (parent) {
        Attach(parent, -1);
    } else {
        // A child that becomes a root keeps the scene handle read before the detach.
        object->m_scene = scene;
        if (!isTemplate && world) world->Scenes().AddRoot(scene, object);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // The new parent's world scale is divided out: a world scale of 2 under a parent scaled by
        // 4 is stored as 0.5.
        m_localScale = parent ? SafeDivide(scale, parent->GetLossyScale()) : scale;
    }
    // A new parent can change whether the object is active, so that is refreshed before either
    // parent hears about its children.
    if (world && !isTemplate) world->RefreshActive(object);
    if (oldParent && oldParent->IsAlive()) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void Transform::DetachChildren() {
    // SetParent erases the child from m_children, so the loop has to walk a copy.
    std::vector<Transform*> children = m_children;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

// Calls the active and enabled behaviours on this object only, not those of its children or
// ancestors. Templates, inactive objects and objects without a world stay silent.
void Transform::NotifyChildrenChanged() {
    GameObject* object = GetGameObject();
    World* world = GetWorld();
    if (!world || object->IsTemplate() || !object->IsActiveInHierarchy()) return;
    for (Component* component : object->Components()) {
        if (!component->m_isBehaviour) continue;
        auto* behaviour = static_cast<Behaviour*>(component);
        if (!behaviour->IsActiveAndEnabled()) continue;
        world->Guard(behaviour, "OnTransformChildrenChanged",
                     [&] { behaviour->OnTransformChildrenChanged(); });
    }
}

// ---------------------------------------------------------------- pose

void Transform::SetLocalRotation(Quaternion rotation) {
    m_localRotation = rotation.Normalized();
}
Vector3 Transform::GetLocalEulerAngles() const {
    return m_localRotation.EulerAngles();
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    m_localRotation = Quaternion::Euler(degrees);
}

Vector3 Transform::GetPosition() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 position) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const {
    return m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent * local = rotation for local; normalizing keeps rounding errors from building
    // up over repeated calls.
    const Quaternion local = m_parent ? Quaternion::Inverse(m_parent->GetRotation()) * rotation : rotation;
    m_localRotation = local.Normalized();
}

Vector3 Transform::GetEulerAngles() const {
    return GetRotation().EulerAngles();
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::GetLossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->GetLossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::GetRight() const {
    return GetRotation() * Vector3::right;
}
Vector3 Transform::GetUp() const {
    return GetRotation() * Vector3::up;
}
Vector3 Transform::GetForward() const {
    return GetRotation() * Vector3::forward;
}
// Here and in SetUp the rotation is rebuilt from the axis alone, so an earlier roll about that
// axis is lost.
void Transform::SetRight(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, direction));
}
void Transform::SetUp(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::up, direction));
}
void Transform::SetForward(Vector3 direction) {
    SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - GetPosition();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->GetPosition(), worldUp);
}

void Transform::Translate(Vector3 offset, bool local) {
    // TransformDirection rotates without scaling, so a local offset of (0, 0, 1) covers one world
    // unit even on an object scaled by 5.
    SetPosition(GetPosition() + (local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, bool local) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (local) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left and turns about the world's.
        m_localRotation = (m_localRotation * delta).Normalized();
    } else {
        SetRotation(delta * GetRotation());
    }
}

// Scales, rotates, then moves, one level at a time up to the root. With position (1, 0, 0), no
// rotation and scale 2, the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, point);
    return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the recursion reaches the root first, then each level
// subtracts the position, unrotates and divides by the scale, so 7 goes back to (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return GetRotation() * direction;
}
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(GetRotation()) * direction;
}

// Applies scale but no position, so it suits offsets; TransformDirection only rotates and keeps
// the length.
Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, vector);
    return m_parent ? m_parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(m_localRotation) * inParent, m_localScale);
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The parent's matrix stands on the left so that a point passes through the local matrix
    // first.
    return m_parent ? m_parent->GetLocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    return GetLocalToWorldMatrix().Inverse();
}

}  // namespace engine
