/*
 * Takes a component pool through its cycle: copies of a loaded template wait inactive under a
 * parent, are handed out active, and come back to the end of the queue. A probe component counts
 * wake-ups, which separates the template from its copies. The tests compare pointers to prove
 * reuse, and cover the limits too: a fixed pool that is empty, a double return, a null return and
 * a null template.
 */
#include <gtest/gtest.h>

#include "framework/pool/Pool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

// A pooled component that counts its wake-ups.
class PooledProbe : public engine::Behaviour {
public:
    int m_awakes = 0;

protected:
    void Awake() override { ++m_awakes; }
};

namespace {

using BNGameplay::Pool;
using engine::Vector3;

class PoolTest : public TestWorld {
protected:
    PoolTest() {
        // Has to come before the load, because the prefab names its component only by the text
        // "PooledProbe".
        engine::TypeRegistry::Register<PooledProbe>();
        WriteAsset("Resources/Prefabs/Bullet.prefab.json", R"({"id": 1, "name": "Bullet",
            "transform": {"position": [1, 0, 0]}, "components": [{"type": "PooledProbe"}]})");
        m_template = engine::Resources::Load<PooledProbe>("Prefabs/Bullet");
        m_parent = engine::GameObject::Create("Pool")->GetTransform();
        // An offset parent makes local and world pose differ. A copy that keeps its local x of 1
        // stands at world x 6; one that kept its world place would have local x -4.
        m_parent->SetPosition(Vector3(5, 0, 0));
    }
    static bool IsIdle(const PooledProbe* element, const engine::Transform* parent) {
        // Looks at the element's own active flag, as an inactive ancestor would also make it
        // inactive in the hierarchy.
        return !element->GetGameObject()->IsActiveSelf() && element->GetTransform()->GetParent() == parent;
    }

    PooledProbe* m_template = nullptr;
    engine::Transform* m_parent = nullptr;
};

TEST_F(PoolTest, PrewarmedCopiesWaitInactiveUnderTheParentAndAFixedPoolRunsOut) {
    ASSERT_NE(m_template, nullptr);
    Pool<PooledProbe> pool(false, m_template, 3, m_parent);
    EXPECT_EQ(pool.IdleCount(), 3);
    ASSERT_EQ(m_parent->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject* copy = m_parent->GetChild(i)->GetGameObject();
        EXPECT_EQ(copy->GetName(), "Bullet");  // exactly the template's name
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_FLOAT_EQ(copy->GetTransform()->GetLocalPosition().x, 1.0f);  // local pose kept
        EXPECT_EQ(copy->GetComponent<PooledProbe>()->m_awakes, 1);
    }
    // Each copy woke once although it waits inactive, while the template itself was never woken.
    EXPECT_EQ(m_template->m_awakes, 0);

    PooledProbe* taken[3] = {pool.GetElement(), pool.GetElement(), pool.GetElement()};
    for (PooledProbe* element : taken) {
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->GetGameObject()->IsActiveInHierarchy());
        EXPECT_EQ(element->GetTransform()->GetParent(), m_parent);
    }
    EXPECT_EQ(pool.GetElement(), nullptr);
    pool.ReturnElement(taken[1]);
    EXPECT_TRUE(IsIdle(taken[1], m_parent));
    // All three are out except this one, so the fixed pool can only give back the same pointer,
    // and the next call is null again.
    EXPECT_EQ(pool.GetElement(), taken[1]);
    EXPECT_EQ(pool.GetElement(), nullptr);
}

TEST_F(PoolTest, AGrowablePoolMakesMoreAndHandsOutTheOldestReturnedFirst) {
    Pool<PooledProbe> pool(true, m_template, 0, m_parent);
    EXPECT_EQ(pool.IdleCount(), 0);
    engine::Transform* holder = engine::GameObject::Create("Holder")->GetTransform();
    holder->SetPosition(Vector3(0, 10, 0));

    // With the flag false the copy keeps the template's local pose under the holder: local x 1,
    // and world y 0 + 10 = 10.
    PooledProbe* a = pool.GetElement(holder, false);
    PooledProbe* b = pool.GetElement();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetGameObject()->GetName(), "Bullet");
    EXPECT_EQ(a->GetTransform()->GetParent(), holder);
    EXPECT_FLOAT_EQ(a->GetTransform()->GetLocalPosition().x, 1.0f);  // placed by its local pose
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().y, 10.0f);

    // b goes back before a, so first in, first out yields b and then a; a stack would yield a
    // first.
    pool.ReturnElement(b);
    pool.ReturnElement(a);
    EXPECT_TRUE(IsIdle(a, m_parent));
    // Back under the pool's parent, where it was in the world.
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().y, 10.0f);
    EXPECT_EQ(pool.GetElement(), b);
    EXPECT_EQ(pool.GetElement(), a);
}

TEST_F(PoolTest, ClearDestroysOnlyIdleInstancesAndReturnsAreChecked) {
    Pool<PooledProbe> pool(false, m_template, 2, m_parent);
    PooledProbe* out = pool.GetElement();
    pool.Clear();
    // Gives the cleared copy a frame to leave the hierarchy before the children are counted.
    Step();
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(m_parent->GetChildCount(), 1);  // only the one handed out is left
    ASSERT_TRUE(out->IsAlive());

    pool.ReturnElement(out);
    pool.ReturnElement(out);  // a second return would hand it out twice
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "already in the pool"));
    EXPECT_EQ(pool.IdleCount(), 1);
    // One hand-out followed by null shows that the repeated return did not queue the element a
    // second time.
    EXPECT_EQ(pool.GetElement(), out);
    EXPECT_EQ(pool.GetElement(), nullptr);

    pool.ReturnElement(nullptr);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "no longer exists"));
    // A null return is only logged, but a pool without a template cannot make copies, so its
    // constructor throws.
    EXPECT_THROW(Pool<PooledProbe>(true, nullptr, 1, m_parent), engine::Error);
}

}  // namespace
