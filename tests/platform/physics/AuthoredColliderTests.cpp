// Colliders, bodies and layer masks authored in scene files.
#include <gmock/gmock.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

using engine::SceneManager;

namespace {

// Loads small scenes written as JSON and checks the physics components they produce, or the error
// a faulty scene logs. The class here is a component with a single layer mask, reflected by name
// so that a scene file can fill it. The fixture registers it and brings up the physics world, then
// each scene test writes an asset and loads it by name. Faulty scenes form a table that runs
// through one test body. The last test builds its colliders in code, to cover layers above 15 that
// a scene is not allowed to use.
class MaskHolder : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<MaskHolder>& t) { t.Field("m_mask", &MaskHolder::m_mask); }
    engine::LayerMask m_mask;
};

class AuthoredPhysicsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Scenes name their components by type, so this has to be registered before a scene that
        // uses MaskHolder is loaded.
        engine::TypeRegistry::Register<MaskHolder>();
        World().Service<engine::PhysicsWorld2D>();  // names this world's layers before a scene uses them
    }
    void WriteScene(const std::string& name, const std::string& objects) {
        // Takes one or more JSON objects separated by commas and wraps them in the "objects"
        // array; the name is the one later given to LoadScene.
        WriteAsset("Scenes/" + name + ".scene.json", "{\"objects\": [" + objects + "]}");
    }
};

TEST_F(AuthoredPhysicsTest, ASceneAuthorsBodiesCollidersAndMasks) {
    WriteScene("Stage", R"(
        {"id": 1, "name": "Car", "layer": "Car", "transform": {"position": [0, 0, 0]},
         "components": [
            {"type": "Rigidbody2D", "fields": {"m_bodyType": "Dynamic", "m_mass": 2.5, "m_fixedRotation": true}},
            {"type": "BoxCollider2D", "fields": {"m_size": [2, 1]}},
            {"type": "MaskHolder", "fields": {"m_mask": ["Zombie", "Wall"]}}],
         "children": [
            {"id": 2, "name": "Blade", "layer": "Blade", "transform": {"position": [1.5, 0, 0]},
             "components": [{"type": "CircleCollider2D",
                             "fields": {"m_isTrigger": true, "m_radius": 0.75, "m_offset": [0.25, 0]}}]}]},
        {"id": 3, "name": "Zombie", "layer": "Zombie", "transform": {"position": [2.5, 0, 0]},
         "components": [{"type": "CircleCollider2D"}]})");
    // An ASSERT, since the lookups below are used without null checks and would crash after a
    // failed load.
    ASSERT_TRUE(SceneManager::LoadScene("Stage"));

    engine::GameObject* car = World().FindGameObject("Car");
    auto* body = car->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->GetMass(), 2.5f);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_EQ(car->GetComponent<engine::BoxCollider2D>()->GetSize(), (engine::Vector2{2.0f, 1.0f}));
    // A list of layer names becomes one bit for each layer, joined with OR.
    EXPECT_EQ(car->GetComponent<MaskHolder>()->m_mask.value, Mask("Zombie") | Mask("Wall"));
    auto* blade = World().FindGameObject("Blade")->GetComponent<engine::CircleCollider2D>();
    EXPECT_TRUE(blade->IsTrigger());
    EXPECT_EQ(blade->GetRadius(), 0.75f);
    // The blade's object has no body of its own, so its collider belongs to the body of its
    // parent, the car.
    EXPECT_EQ(blade->GetAttachedRigidbody(), body);
    // The blade circle: centre (1.75, 0), radius 0.75 - it reaches 2.5 exactly.
    EXPECT_TRUE(blade->OverlapPoint({2.45f, 0.0f}));
    // 0.8 above the centre is just beyond the radius of 0.75.
    EXPECT_FALSE(blade->OverlapPoint({1.75f, 0.8f}));

    // Recording starts before the first step, as the enter is reported only once.
    Record(World().FindGameObject("Blade"));
    Step(1, 0.02);
    // The blade circle reaches x = 2.5, which is the zombie's centre, so the two overlap from the
    // start and the first step reports it.
    EXPECT_THAT(Take(), ::testing::ElementsAre("Blade enter Zombie"));
    engine::Collider2D* found[20] = {};
    // The car and the blade lie within the radius of 5 as well, but their layers are not in the
    // mask, so only the zombie is counted.
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0.0f, 0.0f}, 5.0f, found, 20,
                                               car->GetComponent<MaskHolder>()->m_mask),
              1);
}

struct BadScene {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    const char* object;
    // A fragment of the expected error, enough to show that the load failed for the intended
    // reason.
    const char* logged;
};

class BadAuthoredCollider : public AuthoredPhysicsTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadAuthoredCollider, FailsTheLoadNamingTheProblem) {
    WriteScene("Bad", GetParam().object);
    EXPECT_FALSE(SceneManager::LoadScene("Bad"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, GetParam().logged));
    // A failed load leaves nothing behind: even the object whose component was at fault is not in
    // the world.
    EXPECT_EQ(World().FindGameObject("Thing"), nullptr);
}

// Each row runs as a test in a fresh world, so one row's error cannot satisfy another's log check.
// The lambda at the end names the tests after the rows, such as NegativeSize, instead of numbering
// them.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BadAuthoredCollider,
    ::testing::Values(
        BadScene{
            "LayerAbove15",
            R"({"name": "Thing", "layer": 20, "components": [{"type": "BoxCollider2D", "fields": {"m_size": [1, 1]}}]})",
            "layer from 0 to 15, not 20"},
        BadScene{
            "NegativeSize",
            R"({"name": "Thing", "components": [{"type": "BoxCollider2D", "fields": {"m_size": [-1, 1]}}]})",
            "must not be negative"},
        BadScene{
            "NegativeRadius",
            R"({"name": "Thing", "components": [{"type": "CircleCollider2D", "fields": {"m_radius": -2}}]})",
            "must not be negative"},
        BadScene{
            "UnknownMaskLayer",
            R"({"name": "Thing", "components": [{"type": "MaskHolder", "fields": {"m_mask": ["Nowhere"]}}]})",
            "unknown layer 'Nowhere'"},
        BadScene{"MaskAsNumber",
                 R"({"name": "Thing", "components": [{"type": "MaskHolder", "fields": {"m_mask": 3}}]})",
                 "list of layer names"},
        BadScene{
            "UnknownBodyType",
            R"({"name": "Thing", "components": [{"type": "Rigidbody2D", "fields": {"m_bodyType": "Floating"}}]})",
            "unknown value 'Floating'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthoredPhysicsTest, AColliderMadeAtRunTimeOnALayerAbove15IsSwitchedOff) {
    engine::GameObject* thing = engine::GameObject::Create("Thing");
    // Set before the collider is added, so that the collider meets the bad layer as it is created.
    thing->SetLayer(20);
    auto* box = thing->AddComponent<engine::BoxCollider2D>();
    // In code the bad layer does not throw: the component exists, but disabled and with an error
    // in the log.
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "layers 0 to 15"));
    // Moved to such a layer while in the world, it leaves the world until it is back on 0-15.
    auto* zombie = Zombie("Z", {0.0f, 0.0f});
    zombie->GetGameObject()->SetLayer(31);
    Step(1, 0.02);
    // The point is the circle's own centre, so a miss means the collider is out of the world, not
    // merely moved.
    EXPECT_FALSE(zombie->OverlapPoint({0.0f, 0.0f}));
    zombie->GetGameObject()->SetLayer(Layer("Zombie"));
    Step(1, 0.02);
    // The same component is found again after the layer is put back, without being enabled by
    // hand.
    EXPECT_TRUE(zombie->OverlapPoint({0.0f, 0.0f}));
}

}  // namespace
