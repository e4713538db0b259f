/*
 * Checks the life of a component singleton: found in a scene, made on demand, kept across scene
 * loads, refused as a duplicate and no longer made after shutdown. Most tests write a scene as
 * JSON, load it and then ask for Instance(), while ProbeManager counts its Init calls to show
 * which components were really set up. The last test covers BaseBehaviour, whose image requests go
 * through a loader service and are cancelled with their component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "core/singletons/MonoSingleton.h"
#include "core/singletons/WebImageRequests.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

// Managers of the game live outside any namespace, so their objects are named plainly.
class ProbeManager : public BNCore::MonoSingleton<ProbeManager> {
public:
    // Static, so it counts over all ProbeManager objects and outlives each test; the fixture sets
    // it back to 0.
    inline static int s_inits = 0;
    int m_value = 0;

protected:
    void Init() override { ++s_inits; }
};

class BankBase : public BNCore::MonoSingleton<BankBase> {
protected:
    void Init() override {}
};
// Adds no singleton parameter of its own, so Instance() is still BankBase's and returns a BankBase
// pointer.
class LocalBankProbe : public BankBase {};

namespace {

class MonoSingletonTest : public TestWorld {
protected:
    // Scenes name components by type string, so both types are registered before any scene is
    // loaded.
    MonoSingletonTest() {
        ProbeManager::s_inits = 0;
        engine::TypeRegistry::Register<ProbeManager>();
        engine::TypeRegistry::Register<LocalBankProbe>();
    }
    // Single mode replaces the current scene, so only objects marked to persist survive a call.
    bool Load(const std::string& name, const std::string& objects) {
        WriteAsset("Scenes/" + name + ".scene.json", R"({ "objects": [ )" + objects + " ] }");
        return World().Scenes().LoadScene(name, engine::LoadSceneMode::Single);
    }
};

// One Init call for two components shows that the duplicate was removed without being initialised.
TEST_F(MonoSingletonTest, ASecondComponentIsRemovedAtOnceAndItsObjectStays) {
    ASSERT_TRUE(Load("Two", R"({ "id": 1, "name": "First", "components": [ { "type": "ProbeManager" } ] },
                              { "id": 2, "name": "Second", "components": [ { "type": "ProbeManager" } ] })"));
    engine::GameObject* second = World().FindGameObject("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<ProbeManager>(), nullptr);
    ProbeManager* instance = ProbeManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject()->GetName(), "First");
    EXPECT_FALSE(instance->IsTemporaryInstance());
    EXPECT_EQ(ProbeManager::s_inits, 1);
}

TEST_F(MonoSingletonTest, InstanceMakesANamedObjectThatSurvivesTheNextSceneLoad) {
    EXPECT_FALSE(ProbeManager::Exist());
    ProbeManager* made = ProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsTemporaryInstance());
    EXPECT_EQ(made->GetGameObject()->GetName(), "ProbeManager");
    EXPECT_EQ(ProbeManager::s_inits, 1);
    made->m_value = 42;

    // The empty scene would take an ordinary object with it; the kept 42 and the single Init show
    // that this is the same object, not a new one.
    ASSERT_TRUE(Load("Next", ""));
    ASSERT_TRUE(made->IsAlive());
    EXPECT_EQ(ProbeManager::Instance(), made);
    EXPECT_EQ(ProbeManager::Instance()->m_value, 42);
    EXPECT_EQ(ProbeManager::s_inits, 1);
}

TEST_F(MonoSingletonTest, AnInactiveComponentIsNotFound) {
    ASSERT_TRUE(
        Load("Inactive",
             R"({ "id": 1, "name": "Off", "active": false, "components": [ { "type": "ProbeManager" } ] })"));
    ProbeManager* instance = ProbeManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsTemporaryInstance());
    // The configured one, switched on later, is the duplicate now.
    engine::GameObject* off = World().FindGameObject("Off");
    off->SetActive(true);
    EXPECT_EQ(off->GetComponent<ProbeManager>(), nullptr);
    EXPECT_EQ(ProbeManager::Instance(), instance);
}

TEST_F(MonoSingletonTest, ADerivedComponentIsTheBaseTypesInstance) {
    ASSERT_TRUE(
        Load("Bank", R"({ "id": 1, "name": "Bank", "components": [ { "type": "LocalBankProbe" } ] })"));
    BankBase* bank = BankBase::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_NE(dynamic_cast<LocalBankProbe*>(bank), nullptr);
    // An object of this name would mean that Instance() had missed the derived component and made
    // a temporary one.
    EXPECT_EQ(World().FindGameObject("BankBase"), nullptr);
}

TEST_F(MonoSingletonTest, NothingIsMadeOnceTheAppQuits) {
    World().Shutdown();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(World().FindGameObject("ProbeManager"), nullptr);
    EXPECT_EQ(ProbeManager::s_inits, 0);
}

// Only logs the calls and drops the callbacks, so no request is ever answered.
struct RecordingLoader : BNCore::IWebImage {
    void Request(const std::string& url, SuccessCallback, FailedCallback, ProgressCallback,
                 const std::string& key, float) override {
        m_calls.push_back("request " + url + " " + key);
    }
    void CancelRequest(const std::string& key) override { m_calls.push_back("cancel " + key); }
    std::vector<std::string> m_calls;
};

class ImageUser : public BNCore::BaseBehaviour {};

TEST_F(MonoSingletonTest, ImageRequestsAreCancelledWhenTheirComponentIsDestroyed) {
    auto loader = std::make_shared<RecordingLoader>();
    World().Service<BNCore::WebImageRequests>().SetLoader(loader);
    engine::GameObject* object = engine::GameObject::Create("Banner");
    auto* user = object->AddComponent<ImageUser>();
    user->ImageRequest("a.png", {}, {}, {}, "banner");
    // Without a key the request is logged under "default_url", and the component cancels that key
    // too.
    user->ImageRequest("b.png", {});
    // Immediate destruction puts the cancels in the log before the next line reads it.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(loader->m_calls, (std::vector<std::string>{"request a.png banner", "request b.png default_url",
                                                         "cancel banner", "cancel default_url"}));

    World().Service<BNCore::WebImageRequests>().SetLoader(nullptr);
    bool failed = false;
    engine::GameObject::Create("Other")->AddComponent<ImageUser>()->ImageRequest("c.png", {},
                                                                                 [&] { failed = true; });
    EXPECT_TRUE(failed);  // no loader: the request fails at once rather than never answering
}

}  // namespace
