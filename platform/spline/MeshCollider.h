#pragma once
#include "platform/engine/Component.h"

namespace engine {

template <class T>
class TypeInfo;

// A 3D collider shaped by a mesh. Only what game code sets and reads is held: the convex flag
// (overlap tests need convex shapes and skip the others).
class MeshCollider : public Component {
public:
    bool IsConvex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }

    static void Reflect(TypeInfo<MeshCollider>& t);

private:
    bool m_convex = false;
};

}  // namespace engine
