/*
 * Copies a tree of game objects in two passes and wakes it only at the end. The first pass creates
 * unwoken objects and components and records which copy stands for which original; the second
 * copies the reflected fields through that map. Placement follows, then waking. An exception
 * before the waking step destroys the partial copy and is passed on.
 */
#include "platform/engine/Instantiate.h"

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/RemapContext.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeRecord.h"

namespace engine {

void World::AttachUnwoken(Transform* child, Transform* parent) {
    GameObject* object = child->GetGameObject();
    // A non-template object leaves the scene's root list before it gains a parent; templates skip
    // that step.
    if (!object->m_template) m_scenes->RemoveRoot(object);
    child->Attach(parent, -1);
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
    return detail::InstantiateTree(*this, original, parent, nullptr, nullptr);
}

namespace detail {

namespace {
struct CopyPair {
    const Component* original;
    Component* copy;
};
}  // namespace

GameObject* InstantiateTree(World& world, const GameObject* original, Transform* parent,
                            const Vector3* position, const Quaternion* rotation) {
    if (!original || !original->IsAlive()) throw Error("Instantiate of a destroyed or missing object");
    RemapContext remap;
    std::vector<CopyPair> pairs;
    GameObject* root = nullptr;
    const int scene = world.Scenes().ActiveHandle();
    // Copies one object and its subtree, unwoken, into the active scene.
    std::function<void(const GameObject*, Transform*)> copyTree = [&](const GameObject* source,
                                                                      Transform* under) {
        GameObject* copy = world.CreateUnwokenObject(source->GetName(), source->IsActiveSelf(), scene, false);
        // The first call handles the top object, so root is set before any child is copied and the
        // catch block can clean up a half-built tree.
        if (!root) root = copy;
        if (under) world.AttachUnwoken(copy->GetTransform(), under);
        copy->SetTag(source->GetTag());
        copy->SetLayer(source->GetLayer());
        const Transform* from = source->GetTransform();
        Transform* to = copy->GetTransform();
        to->SetLocalPosition(from->GetLocalPosition());
        to->SetLocalRotation(from->GetLocalRotation());
        to->SetLocalScale(from->GetLocalScale());
        // Objects, transforms and components all get an entry, because a field may refer to any of
        // them.
        remap.copies[source] = copy;
        remap.copies[from] = to;
        for (const Component* component : source->Components()) {
            // The new object already has its transform, and the pose was copied above.
            if (component == from) continue;
            // Adding in source order keeps component positions aligned, which the component form
            // of Instantiate relies on to find its match by index.
            Component* added = world.AddComponent(copy, component->GetTypeRecord(), false);
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) {
                // Unwoken: this only sets the flag.
                static_cast<Behaviour*>(added)->SetEnabled(behaviour->IsEnabled());
            }
            remap.copies[component] = added;
            pairs.push_back({component, added});
        }
        for (int i = 0; i < from->GetChildCount(); ++i) copyTree(from->GetChild(i)->GetGameObject(), to);
    };
    try {
        copyTree(original, nullptr);
        // Fields last, so references into the copied tree find their copies.
        for (const CopyPair& pair : pairs) {
            const TypeRecord& type = pair.original->GetTypeRecord();
            const void* source = type.fromComponent(const_cast<Component*>(pair.original));
            void* target = type.fromComponent(pair.copy);
            for (const FieldRecord& field : type.fields) field.copy(source, target, remap);
        }
        // The pose is final before anything wakes, so Awake sees where the copy is.
        if (parent) root->GetTransform()->SetParent(parent, false);
        // Set after parenting because this is a world position: under an unrotated, unscaled
        // parent at x = 10, asking for x = 3 gives a local x of -7.
        if (position) root->GetTransform()->SetPosition(*position);
        if (rotation) root->GetTransform()->SetRotation(*rotation);
    } catch (...) {
        if (root) world.DestroyImmediate(root);
        throw;
    }
    world.WakeTree(root);
    return root;
}

}  // namespace detail

}  // namespace engine
