/*
 * Checks how JSON files become live objects: scenes, templates and data assets are written to disk
 * by a test, loaded through SceneManager or Resources, and compared with the values and references
 * they were authored with. The probe types declare their fields and methods in Reflect, and the
 * fixture registers them so that files can name them. Loading, copying and event bindings all rest
 * on those declarations, so a member left out of Reflect is neither read nor copied. The later
 * tests cover caching and unloading, refused paths, and a table of faulty files that must load as
 * nothing, log the fault and leave no objects behind.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "tests/support/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Resources;
using engine::Vector3;

namespace {

// The gap before Jump tells a value from a position: a file that gives the number 5 must get Jump,
// although Jump is only the third entry.
enum class ProbeMode { Idle, Run, Jump = 5 };
// The parameter is unused and only selects the overload, so argument-dependent lookup can find the
// function from the enum type. The table is static because the returned span does not own it.
std::span<const engine::EnumName<ProbeMode>> EnumNames(ProbeMode) {
    static constexpr engine::EnumName<ProbeMode> NAMES[] = {
        {ProbeMode::Idle, "Idle"}, {ProbeMode::Run, "Run"}, {ProbeMode::Jump, "Jump"}};
    return NAMES;
}
// Has no name table, so files give it as a number: 2 reads as Two.
enum class PlainKind : uint8_t { Zero, One, Two };

// The innermost level of nesting; the configuration file reaches it through m_levels, then
// m_inner, then m_ratio.
struct ProbeInner {
    float m_ratio = 0.0f;
    static void Reflect(engine::TypeInfo<ProbeInner>& t) { t.Field("m_ratio", &ProbeInner::m_ratio); }
};

// A plain struct rather than an asset or component, authored inline as a JSON object. Members
// missing from the JSON keep the defaults given here, so {"m_count": 2} leaves the label empty and
// the ratio at 0.
struct ProbeRecord {
    int m_count = 0;
    std::string m_label;
    ProbeInner m_inner;
    static void Reflect(engine::TypeInfo<ProbeRecord>& t) {
        t.Field("m_count", &ProbeRecord::m_count)
            .Field("m_label", &ProbeRecord::m_label)
            .Field("m_inner", &ProbeRecord::m_inner);
    }
};

class ProbeConfig : public engine::Asset {
public:
    int m_lives = 0;
    std::string m_title;
    std::vector<ProbeRecord> m_levels;
    // Owns the next asset, so a loaded configuration keeps the one it refers to alive. The
    // unloading tests rely on this, and a file that names itself here is refused.
    std::shared_ptr<ProbeConfig> m_next;
    static void Reflect(engine::TypeInfo<ProbeConfig>& t) {
        t.Field("m_lives", &ProbeConfig::m_lives)
            .Field("m_title", &ProbeConfig::m_title)
            .Field("m_levels", &ProbeConfig::m_levels)
            .Field("m_next", &ProbeConfig::m_next);
    }
};

// A registered asset type without fields, used to ask for a file under a type it does not have.
class OtherConfig : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<OtherConfig>&) {}
};

// References, a binding and bindable methods; counts its Awakes and notes the pose it woke with.
class AssetProbe : public engine::Behaviour {
public:
    // This list decides what is loaded from files and carried over by Instantiate. m_hits,
    // m_awakes, m_touched and m_awakePosition are left out on purpose of the tests: a copy starts
    // them from their defaults, so its counters show only what happened to the copy.
    static void Reflect(engine::TypeInfo<AssetProbe>& t) {
        t.Field("m_value", &AssetProbe::m_value)
            .Field("m_target", &AssetProbe::m_target)
            .Field("m_peer", &AssetProbe::m_peer)
            .Field("m_other", &AssetProbe::m_other)
            .Field("m_onFire", &AssetProbe::m_onFire)
            .Method("Hit", &AssetProbe::Hit)
            .Method("Add", &AssetProbe::Add)
            .Method("Touch", &AssetProbe::Touch);
    }
    void Hit() { ++m_hits; }
    // Adds instead of assigning, so the total shows every call: an authored 5 and an event's 7
    // leave 12.
    void Add(int amount) { m_value += amount; }
    // Its argument cannot be authored: it only ever comes from the event.
    void Touch(GameObject* other) { m_touched = other; }

    int m_value = 0;
    // References that lie inside a copied tree are redirected to the copy, and those that lead out
    // of it stay as they are; m_target, m_peer and m_other cover both cases.
    Ref<GameObject> m_target;
    Ref<AssetProbe> m_peer;
    Ref<GameObject> m_other;
    engine::EventBinding m_onFire;
    GameObject* m_touched = nullptr;
    int m_hits = 0;
    int m_awakes = 0;
    Vector3 m_awakePosition;

protected:
    // Counts instead of setting a flag, so a second wake would show. The position is noted here
    // because a pose applied only after waking would be too late for a component that reads it in
    // Awake.
    void Awake() override {
        ++m_awakes;
        m_awakePosition = GetTransform()->GetPosition();
    }
};

// One field of each authored kind.
class FieldKinds : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<FieldKinds>& t) {
        t.Field("m_int", &FieldKinds::m_int)
            .Field("m_byte", &FieldKinds::m_byte)
            .Field("m_float", &FieldKinds::m_float)
            .Field("m_double", &FieldKinds::m_double)
            .Field("m_flag", &FieldKinds::m_flag)
            .Field("m_text", &FieldKinds::m_text)
            .Field("m_mode", &FieldKinds::m_mode)
            .Field("m_modeNumber", &FieldKinds::m_modeNumber)
            .Field("m_plain", &FieldKinds::m_plain)
            .Field("m_position", &FieldKinds::m_position)
            .Field("m_rotation", &FieldKinds::m_rotation)
            .Field("m_tint", &FieldKinds::m_tint)
            .Field("m_html", &FieldKinds::m_html)
            .Field("m_list", &FieldKinds::m_list)
            .Field("m_record", &FieldKinds::m_record)
            .Field("m_records", &FieldKinds::m_records)
            .Field("m_config", &FieldKinds::m_config)
            .Field("m_curve", &FieldKinds::m_curve)
            .Field("m_template", &FieldKinds::m_template)
            .Field("m_peer", &FieldKinds::m_peer)
            .Field("m_onSignal", &FieldKinds::m_onSignal);
    }
    int m_int = 0;
    // Holds 0 to 255: the field test loads 255, and the table of faulty files expects 256 to be
    // refused and not wrapped to 0.
    uint8_t m_byte = 0;
    float m_float = 0.0f;
    double m_double = 0.0;
    bool m_flag = false;
    std::string m_text;
    ProbeMode m_mode = ProbeMode::Idle;
    // The same enum as m_mode, but authored as a number where m_mode is authored by name.
    ProbeMode m_modeNumber = ProbeMode::Idle;
    PlainKind m_plain = PlainKind::Zero;
    Vector3 m_position;
    Quaternion m_rotation;
    Color m_tint;
    // The same type as m_tint, but authored as #RRGGBB text where m_tint is a list of four
    // numbers.
    Color m_html;
    std::vector<int> m_list;
    ProbeRecord m_record;
    std::vector<ProbeRecord> m_records;
    std::shared_ptr<ProbeConfig> m_config;
    engine::AnimationCurve m_curve;
    Ref<GameObject> m_template;
    Ref<AssetProbe> m_peer;
    engine::EventBinding m_onSignal;
};

class AssetTest : public TestWorld {
protected:
    // Registration has to come before any load, because files refer to these classes by name and a
    // name that is not registered is a fault.
    void SetUp() override {
        engine::TypeRegistry::Register<AssetProbe>();
        engine::TypeRegistry::Register<FieldKinds>();
        engine::TypeRegistry::Register<ProbeConfig>();
        engine::TypeRegistry::Register<OtherConfig>();
    }
    // The first level gives only its count and the second gives every member, so one file covers
    // both defaults and full nesting.
    void WriteConfig() {
        WriteAsset("Resources/Configs/Main.asset.json", R"({"type": "ProbeConfig", "fields": {
            "m_lives": 3, "m_title": "Main",
            "m_levels": [{"m_count": 2}, {"m_count": 4, "m_label": "b", "m_inner": {"m_ratio": 0.5}}]}})");
    }
    // A template whose root refers into its own tree (a child, a child's component, a binding)
    // and to another template outside it.
    void WriteTurret() {
        // Ids are local to a file: Marker and the Turret root both use 1 without clashing. Marker
        // is therefore reached by its asset path, while the barrel is reached by ref 2.
        WriteAsset("Resources/Prefabs/Marker.prefab.json", R"({"id": 1, "name": "Marker"})");
        WriteAsset("Resources/Prefabs/Turret.prefab.json", R"({
            "id": 1, "name": "Turret",
            "components": [{"type": "AssetProbe", "fields": {
                "m_target": {"ref": 2},
                "m_peer": {"ref": 2, "component": "AssetProbe"},
                "m_other": {"asset": "Prefabs/Marker"},
                "m_onFire": [{"target": {"ref": 2, "component": "AssetProbe"}, "method": "Hit"}]}}],
            "children": [{"id": 2, "name": "Barrel", "transform": {"position": [0, 1, 0]},
                          "components": [{"type": "AssetProbe"}]}]})");
    }
};

// Needs an object with at least one child and looks only at the first; the result is null when
// that child has no AssetProbe.
AssetProbe* ChildProbe(const GameObject* object) {
    return object->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AssetProbe>();
}

TEST_F(AssetTest, TemplateCopiesReferToThemselvesAndTheTemplateNeverWakes) {
    WriteTurret();
    GameObject* turret = Resources::Load<GameObject>("Prefabs/Turret");
    GameObject* marker = Resources::Load<GameObject>("Prefabs/Marker");
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(turret->IsTemplate());
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Turret"), turret);  // cached
    // Two templates are loaded by now, and their probes must not turn up in a search of the world.
    EXPECT_EQ(World().FindObjectOfType<AssetProbe>(), nullptr);

    // Two copies of one template, so that references mixed up between the copies would show as
    // well as references back to the template.
    GameObject* copies[2] = {engine::Instantiate(turret), engine::Instantiate(turret)};
    for (GameObject* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), "Turret");
        EXPECT_FALSE(copy->IsTemplate());
        EXPECT_TRUE(copy->IsActiveInHierarchy());
        auto* probe = copy->GetComponent<AssetProbe>();
        GameObject* barrel = copy->GetTransform()->GetChild(0)->GetGameObject();
        // The template's own reference points at the template's barrel; in the copy it has to
        // point at this copy's barrel. The same goes for m_peer and the target of the binding.
        EXPECT_EQ(probe->m_target.Get(), barrel);
        EXPECT_EQ(probe->m_peer.Get(), barrel->GetComponent<AssetProbe>());
        EXPECT_EQ(probe->m_other.Get(), marker);  // outside the copied tree: unchanged
        ASSERT_EQ(probe->m_onFire.Calls().size(), 1u);
        EXPECT_EQ(probe->m_onFire.Calls()[0].target.Get(), barrel->GetComponent<AssetProbe>());
        // Exactly one wake for each probe: 0 would mean the copy stayed asleep like its template,
        // 2 that it was woken again.
        EXPECT_EQ(probe->m_awakes, 1);
        EXPECT_EQ(ChildProbe(copy)->m_awakes, 1);
        EXPECT_EQ(barrel->GetTransform()->GetLocalPosition(), Vector3(0, 1, 0));
    }
    EXPECT_NE(copies[0], copies[1]);

    // Only the first copy's barrel may be hit. A binding still aimed at the template or at the
    // other copy would move one of the two zeros below.
    copies[0]->GetComponent<AssetProbe>()->m_onFire.Invoke();
    EXPECT_EQ(ChildProbe(copies[0])->m_hits, 1);
    EXPECT_EQ(ChildProbe(copies[1])->m_hits, 0);
    EXPECT_EQ(ChildProbe(turret)->m_hits, 0);
    // A call whose target is gone is skipped.
    engine::Object::DestroyImmediate(copies[1]->GetTransform()->GetChild(0)->GetGameObject());
    // The binding still lists its call, but the barrel it aimed at was destroyed just above.
    // Invoke has to pass over it, and the reference to the barrel then tests as false.
    copies[1]->GetComponent<AssetProbe>()->m_onFire.Invoke();
    EXPECT_FALSE(copies[1]->GetComponent<AssetProbe>()->m_target);

    // The template itself: untouched, asleep, invisible to lookups.
    auto* templateProbe = turret->GetComponent<AssetProbe>();
    // Making copies must not have redirected the template's own references.
    EXPECT_EQ(templateProbe->m_target.Get(), turret->GetTransform()->GetChild(0)->GetGameObject());
    EXPECT_EQ(templateProbe->m_awakes, 0);
    EXPECT_EQ(ChildProbe(turret)->m_awakes, 0);
    EXPECT_FALSE(turret->IsActiveInHierarchy());
    // Two frames give a late wake of the template the chance to happen before the counts are read
    // again.
    Step(2);
    for (AssetProbe* found : World().FindObjectsOfType<AssetProbe>()) {
        EXPECT_FALSE(found->GetGameObject()->IsTemplate());
    }
    // Two probes in the first copy and one in the second, whose barrel was destroyed; the two in
    // the template are not counted.
    EXPECT_EQ(World().FindObjectsOfType<AssetProbe>().size(), 3u);
    EXPECT_EQ(templateProbe->m_awakes, 0);
}

TEST_F(AssetTest, InstantiateOfALiveObjectCopiesItsCurrentValues) {
    // Stands outside the copied tree, so the copy has to share it rather than get one of its own.
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Original");
    GameObject* child = GameObject::Create("Child", original->GetTransform());
    auto* probe = original->AddComponent<AssetProbe>();
    auto* childProbe = child->AddComponent<AssetProbe>();
    // These values exist only in memory, with no file behind them, so the copy has to read the
    // live fields.
    probe->m_value = 42;
    probe->m_target = outside;
    probe->m_peer = childProbe;
    probe->m_hits = 9;  // not reflected: not copied
    // The enabled state is not in Reflect, yet a copy is expected to keep it.
    childProbe->SetEnabled(false);

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // The pose is handed to Instantiate instead of being set afterwards, because Awake runs before
    // the call returns.
    GameObject* copy = engine::Instantiate(original, Vector3(1, 2, 3), turn);
    auto* copyProbe = copy->GetComponent<AssetProbe>();
    AssetProbe* copyChild = ChildProbe(copy);
    ASSERT_NE(copyProbe, nullptr);
    ASSERT_NE(copyChild, nullptr);
    EXPECT_EQ(copyProbe->m_value, 42);
    EXPECT_EQ(copyProbe->m_target.Get(), outside);
    // The peer is the original's child, which lies inside the copied tree, so it becomes the
    // copy's child; the target above lies outside and stays the same object.
    EXPECT_EQ(copyProbe->m_peer.Get(), copyChild);
    EXPECT_NE(copyChild, childProbe);
    EXPECT_EQ(copyProbe->m_hits, 0);
    EXPECT_FALSE(copyChild->IsEnabled());
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    // Awake already sees the requested pose.
    EXPECT_EQ(copyProbe->m_awakePosition, Vector3(1, 2, 3));

    // A component's copy is the matching component of the copied object.
    AssetProbe* single = engine::Instantiate(childProbe);
    // Copying a component copies the object it sits on. The original child has a parent, but its
    // copy stands at the root because no parent was asked for.
    ASSERT_NE(single, nullptr);
    EXPECT_NE(single, childProbe);
    EXPECT_EQ(single->GetGameObject()->GetName(), "Child");
    EXPECT_EQ(single->GetTransform()->GetParent(), nullptr);
}

TEST_F(AssetTest, AuthoredFieldsOfEveryKindAreRead) {
    // The configuration and Marker have to be on disk before the scene loads, since m_config and
    // m_template name them and a missing asset makes the whole load fail.
    WriteConfig();
    WriteAsset("Resources/Prefabs/Marker.prefab.json", R"({"id": 1, "name": "Marker"})");
    // Objects 1 and 3 refer to object 2, which stands last in the file, so references can only be
    // resolved once all the objects exist. The numbers sit at edges: 255 is the largest byte, and
    // 1e100 fits a double but not a float.
    WriteAsset("Scenes/Kinds.scene.json", R"({"objects": [
        {"id": 1, "name": "Kinds", "components": [{"type": "FieldKinds", "fields": {
            "m_int": -7, "m_byte": 255, "m_float": 0.25, "m_double": 1e100, "m_flag": true, "m_text": "héllo",
            "m_mode": "Run", "m_modeNumber": 5, "m_plain": 2,
            "m_position": [1, 2, 3], "m_rotation": [0, 90, 0],
            "m_tint": [0.5, 0.25, 1, 0.75], "m_html": "#FF8000",
            "m_list": [3, 1, 2],
            "m_record": {"m_count": 6, "m_label": "x", "m_inner": {"m_ratio": 1.5}},
            "m_records": [{"m_count": 1}, {"m_label": "second"}],
            "m_config": {"asset": "Configs/Main"},
            "m_curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
            "m_template": {"asset": "Prefabs/Marker"},
            "m_peer": {"ref": 2, "component": "AssetProbe"},
            "m_onSignal": [
                {"target": {"ref": 2, "component": "AssetProbe"}, "method": "Add", "arg": 5},
                {"target": {"ref": 2, "component": "AssetProbe"}, "method": "Add"},
                {"target": {"ref": 2, "component": "AssetProbe"}, "method": "Hit"}]}}]},
        {"id": 3, "name": "Relay", "components": [{"type": "AssetProbe", "fields": {
            "m_onFire": [{"target": {"ref": 2, "component": "AssetProbe"}, "method": "Touch"}]}}]},
        {"id": 2, "name": "Receiver", "components": [{"type": "AssetProbe"}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Kinds"));
    const auto* k = World().FindGameObject("Kinds")->GetComponent<FieldKinds>();
    auto* receiver = World().FindGameObject("Receiver")->GetComponent<AssetProbe>();

    EXPECT_EQ(k->m_int, -7);
    EXPECT_EQ(k->m_byte, 255);
    EXPECT_FLOAT_EQ(k->m_float, 0.25f);
    EXPECT_DOUBLE_EQ(k->m_double, 1e100);
    EXPECT_TRUE(k->m_flag);
    EXPECT_EQ(k->m_text, "héllo");
    EXPECT_EQ(k->m_mode, ProbeMode::Run);
    // The file gives 5, which is the value of Jump and not a position in the name table.
    EXPECT_EQ(k->m_modeNumber, ProbeMode::Jump);
    EXPECT_EQ(k->m_plain, PlainKind::Two);
    EXPECT_EQ(k->m_position, Vector3(1, 2, 3));
    // Three numbers for a rotation are Euler angles, so [0, 90, 0] equals Quaternion::Euler(0, 90,
    // 0).
    EXPECT_EQ(k->m_rotation, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(k->m_tint, Color(0.5f, 0.25f, 1.0f, 0.75f));
    EXPECT_NEAR(k->m_html.r, 1.0f, 1e-6f);
    // 80 in hexadecimal is 128, and 128 / 255 is about 0.502. The text has no alpha digits, so
    // alpha comes out as 1.
    EXPECT_NEAR(k->m_html.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(k->m_html.b, 0.0f, 1e-6f);
    EXPECT_NEAR(k->m_html.a, 1.0f, 1e-6f);
    EXPECT_EQ(k->m_list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(k->m_record.m_count, 6);
    EXPECT_EQ(k->m_record.m_label, "x");
    EXPECT_FLOAT_EQ(k->m_record.m_inner.m_ratio, 1.5f);
    ASSERT_EQ(k->m_records.size(), 2u);
    EXPECT_EQ(k->m_records[0].m_count, 1);
    // This element gives only a label, as the one before it gives only a count; each starts from
    // the defaults.
    EXPECT_EQ(k->m_records[1].m_label, "second");
    ASSERT_NE(k->m_config, nullptr);
    // Compares pointers: the field and a later Load share one cached instance.
    EXPECT_EQ(k->m_config, Resources::Load<ProbeConfig>("Configs/Main"));
    EXPECT_FLOAT_EQ(k->m_curve.Evaluate(1.0f), 10.0f);
    EXPECT_EQ(k->m_curve.Length(), 2);
    EXPECT_EQ(k->m_template.Get(), Resources::Load<GameObject>("Prefabs/Marker"));
    EXPECT_EQ(k->m_peer.Get(), receiver);

    // With an authored argument the call uses it; without, it takes the event's (or a default).
    k->m_onSignal.Invoke(std::any(7));
    // The first Add uses its authored 5 and ignores the event's 7, the second takes the 7: 0 + 5 +
    // 7 = 12. Hit takes no argument and simply counts.
    EXPECT_EQ(receiver->m_value, 12);
    EXPECT_EQ(receiver->m_hits, 1);
    k->m_onSignal.Invoke();
    // With no argument from the event, the second Add falls back to 0, so only the authored 5 is
    // added: 12 + 5 = 17.
    EXPECT_EQ(receiver->m_value, 17);
    EXPECT_EQ(receiver->m_hits, 2);

    // A method whose argument type has no authored form is bound without "arg" and gets the event's.
    GameObject* relay = World().FindGameObject("Relay");
    // std::any keeps the exact type it was given, here GameObject*, which is the parameter type of
    // Touch.
    relay->GetComponent<AssetProbe>()->m_onFire.Invoke(std::any(relay));
    EXPECT_EQ(receiver->m_touched, relay);
}

TEST_F(AssetTest, DataAssetsAreCachedTypedAndDroppedWhenUnused) {
    WriteConfig();
    // Declared outside the block below so that it can tell, after the block has let go of its
    // strong pointer, whether the asset is really gone.
    std::weak_ptr<ProbeConfig> weak;
    {
        const auto config = Resources::Load<ProbeConfig>("Configs/Main");
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->m_lives, 3);
        EXPECT_EQ(config->m_title, "Main");
        ASSERT_EQ(config->m_levels.size(), 2u);
        EXPECT_EQ(config->m_levels[1].m_count, 4);
        EXPECT_FLOAT_EQ(config->m_levels[1].m_inner.m_ratio, 0.5f);
        EXPECT_EQ(config->GetResourcePath(), "Configs/Main");
        EXPECT_EQ(Resources::Load<ProbeConfig>("Configs/Main"), config);
        // A path that is already cached under one type gives null for another type; it is neither
        // converted nor replaced.
        EXPECT_EQ(Resources::Load<OtherConfig>("Configs/Main"), nullptr);
        EXPECT_EQ(Resources::Load<ProbeConfig>("Configs/Missing"), nullptr);
        EXPECT_EQ(Resources::Load<GameObject>("Configs/Main"), nullptr);
        weak = config;
        Resources::UnloadUnused();  // still held
        EXPECT_FALSE(weak.expired());
        EXPECT_EQ(Resources::Load<ProbeConfig>("Configs/Main"), config);
    }
    // The block has ended, so no caller holds the asset any more and this call may drop it; the
    // same call inside the block had to leave it alone.
    Resources::UnloadUnused();
    EXPECT_TRUE(weak.expired());
    // Dropping an asset is not final: the next Load brings it back from the file.
    const auto reloaded = Resources::Load<ProbeConfig>("Configs/Main");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->m_lives, 3);
}

// "Configs/Main" sorts before the asset that holds it.
TEST_F(AssetTest, UnloadUnusedAlsoDropsAssetsHeldOnlyByDroppedAssets) {
    WriteConfig();
    WriteAsset("Resources/Configs/Zed.asset.json",
               R"({"type": "ProbeConfig", "fields": {"m_next": {"asset": "Configs/Main"}}})");
    // Watches Configs/Main without owning it, so the test itself does not keep it alive.
    std::weak_ptr<ProbeConfig> inner;
    {
        const auto outer = Resources::Load<ProbeConfig>("Configs/Zed");
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(outer->m_next, nullptr);
        inner = outer->m_next;
    }
    // One call has to release both. Main is still held by Zed when the unloading begins and
    // becomes free only once Zed is dropped, so a single pass in path order would look at Main too
    // early and leave it behind.
    Resources::UnloadUnused();
    EXPECT_TRUE(inner.expired());
}

TEST_F(AssetTest, OtherFilesAreServedByPathAndEscapesAreRefused) {
    WriteConfig();
    WriteAsset("Resources/Texts/Notes.txt", "hello\nworld\n");
    // The length is given because the data starts with a zero byte; without it the string would
    // end there and be empty.
    const std::string binary("\x00\x01\xff\x7f", 4);
    WriteAsset("Resources/Blobs/Data.bin", binary);
    // This file and the hidden scene really exist, so the refusals below are not simply a matter
    // of missing files.
    WriteAsset("secret.txt", "outside Resources");
    WriteAsset("Scenes/Hidden.scene.json", R"({"objects": []})");

    // Resource paths leave out the extension: Texts/Notes finds Notes.txt, and Blobs/Data finds
    // Data.bin.
    EXPECT_EQ(Resources::LoadText("Texts/Notes"), std::optional<std::string>("hello\nworld\n"));
    EXPECT_EQ(Resources::LoadBytes("Blobs/Data"),
              std::optional<std::vector<uint8_t>>({0x00, 0x01, 0xff, 0x7f}));
    EXPECT_TRUE(Resources::Exists("Texts/Notes"));
    EXPECT_TRUE(Resources::Exists("Configs/Main"));
    EXPECT_FALSE(Resources::Exists("Texts/Nope"));
    // A folder is not a resource, even though it exists.
    EXPECT_FALSE(Resources::Exists("Texts"));
    EXPECT_EQ(Resources::LoadText("Nope/Notes"), std::nullopt);

    // Covers climbing out directly, climbing out after entering a folder, an absolute path, an
    // empty one, a trailing slash and a backslash. Texts/./Notes would lead to a file that exists,
    // yet it is refused as well: a dot segment is not tidied up first.
    for (const char* path : {"../secret", "Texts/../../secret", "/etc/hostname", "", "Texts/./Notes",
                             "Texts/", "..\\secret", "../Scenes/Hidden"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::LoadBytes(path), std::nullopt);
        EXPECT_EQ(Resources::Load<ProbeConfig>(path), nullptr);
        EXPECT_EQ(Resources::Load<GameObject>(path), nullptr);
    }
}

// ---------------------------------------------------------------- malformed files

enum class FileKind { SCENE, TEMPLATE, ASSET };

// One row of the table. The text may contain $SELF, which the test replaces with the name it picks
// for the file, because a row cannot know its own file name.
struct BadFile {
    const char* label;
    FileKind kind;
    std::string text;
    // Each must appear in one error line, together with the file's name.
    std::vector<std::string> fragments;
};

// A well-formed object (with a child) ahead of the faulty one, so a partial build exists.
const std::string FINE =
    R"({"id": 10, "name": "Fine", "components": [{"type": "AssetProbe"}], "children": [{"id": 11, "name": "FineKid"}]})";

// The faulty object comes second, after FINE, which takes the ids 10 and 11. Rows use those ids to
// clash with them or to refer to them.
std::string SceneOf(const std::string& object) {
    return R"({"objects": [)" + FINE + ", " + object + "]}";
}
// Both parts are pasted in as they stand, so fields must be a complete JSON object, braces
// included. The name Crate is what the rows then look for in the error line.
std::string Crate(const std::string& type, const std::string& fields) {
    return R"({"id": 1, "name": "Crate", "components": [{"type": ")" + type + R"(", "fields": )" + fields +
           "}]}";
}
// Puts the fault in the second child, so the root and the first child are already well formed when
// it is met.
std::string TemplateOf(const std::string& childFields) {
    return R"({"id": 5, "name": "Turret", "components": [{"type": "AssetProbe"}], "children": [)" + FINE +
           ", " + Crate("AssetProbe", childFields) + "]}";
}

TEST_F(AssetTest, MalformedFilesLoadAsNoneNameTheFaultAndLeaveNothingBehind) {
    // Each row has one fault. 3000000000 is beyond the largest int, 2147483647, and -3000000000 is
    // beyond the smallest. Reference 11 exists but FineKid has no AssetProbe, so the component is
    // missing and not the object; 99 does not exist at all. For nested values the line has to give
    // the whole way down: the list of records expects m_levels, [1] and m_count.
    const std::vector<BadFile> cases = {
        {"scene: not JSON", FileKind::SCENE, R"({"objects": [)", {"not valid JSON"}},
        {"scene: not a scene", FileKind::SCENE, R"([1, 2])", {"objects"}},
        {"scene: unknown component type",
         FileKind::SCENE,
         SceneOf(R"({"id": 1, "name": "Crate", "components": [{"type": "NoSuchComponent"}]})"),
         {"Crate", "NoSuchComponent"}},
        {"scene: unknown field",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_nope": 1})")),
         {"Crate", "m_nope"}},
        {"scene: wrong value type",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_value": "ten"})")),
         {"Crate", "m_value", "whole number"}},
        {"scene: int out of range",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_value": 3000000000})")),
         {"Crate", "m_value", "range"}},
        {"scene: negative int out of range",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_value": -3000000000})")),
         {"Crate", "m_value", "range"}},
        {"scene: byte out of range",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_byte": 256})")),
         {"Crate", "m_byte", "range"}},
        {"scene: dangling reference",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_target": {"ref": 99}})")),
         {"Crate", "m_target", "99"}},
        {"scene: reference to a missing component",
         FileKind::SCENE,
         SceneOf(Crate("AssetProbe", R"({"m_peer": {"ref": 11}})")),
         {"Crate", "m_peer", "AssetProbe"}},
        {"scene: binding to an unknown method",
         FileKind::SCENE,
         SceneOf(Crate(
             "AssetProbe",
             R"({"m_onFire": [{"target": {"ref": 10, "component": "AssetProbe"}, "method": "Explode"}]})")),
         {"Crate", "m_onFire", "Explode"}},
        {"scene: authored argument for a method whose argument cannot be authored",
         FileKind::SCENE,
         SceneOf(Crate(
             "AssetProbe",
             R"({"m_onFire": [{"target": {"ref": 10, "component": "AssetProbe"}, "method": "Touch", "arg": 1}]})")),
         {"Crate", "m_onFire", "Touch"}},
        {"scene: binding argument of the wrong type",
         FileKind::SCENE,
         SceneOf(Crate(
             "AssetProbe",
             R"({"m_onFire": [{"target": {"ref": 10, "component": "AssetProbe"}, "method": "Add", "arg": "x"}]})")),
         {"Crate", "m_onFire", "arg"}},
        {"scene: unknown enum name",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_mode": "Fly"})")),
         {"Crate", "m_mode", "Fly"}},
        {"scene: nested record member of the wrong type",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_record": {"m_count": "x"}})")),
         {"Crate", "m_record", "m_count"}},
        {"scene: malformed colour",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_html": "#GG0000"})")),
         {"Crate", "m_html"}},
        {"scene: vector of the wrong size",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_position": [1, 2]})")),
         {"Crate", "m_position"}},
        {"scene: missing asset",
         FileKind::SCENE,
         SceneOf(Crate("FieldKinds", R"({"m_config": {"asset": "Nope"}})")),
         {"Crate", "m_config", "Nope"}},
        {"scene: misspelt fields of a component",
         FileKind::SCENE,
         SceneOf(
             R"({"id": 1, "name": "Crate", "components": [{"type": "AssetProbe", "feilds": {"m_value": 1}}]})"),
         {"Crate", "feilds"}},
        {"scene: duplicate id",
         FileKind::SCENE,
         SceneOf(R"({"id": 10, "name": "Twin"})"),
         {"Twin", "duplicate id"}},
        {"scene: object name not text",
         FileKind::SCENE,
         SceneOf(R"({"id": 1, "name": 5})"),
         {"id 1", "name"}},
        {"template: not JSON", FileKind::TEMPLATE, R"({"id": 1, "name": )", {"not valid JSON"}},
        {"template: unknown field in a child",
         FileKind::TEMPLATE,
         TemplateOf(R"({"m_nope": true})"),
         {"Crate", "m_nope"}},
        {"template: dangling reference in a child",
         FileKind::TEMPLATE,
         TemplateOf(R"({"m_target": {"ref": 99}})"),
         {"Crate", "m_target", "99"}},
        {"template: refers to itself as an asset",
         FileKind::TEMPLATE,
         R"({"id": 1, "name": "Loop", "components": [{"type": "AssetProbe", "fields": {"m_other": {"asset": "$SELF"}}}]})",
         {"Loop", "m_other"}},
        {"asset: not JSON", FileKind::ASSET, R"({"type": "ProbeConfig", )", {"not valid JSON"}},
        {"asset: unknown type",
         FileKind::ASSET,
         R"({"type": "NoSuchConfig", "fields": {}})",
         {"NoSuchConfig"}},
        {"asset: a component type",
         FileKind::ASSET,
         R"({"type": "AssetProbe", "fields": {}})",
         {"AssetProbe"}},
        {"asset: unknown field",
         FileKind::ASSET,
         R"({"type": "ProbeConfig", "fields": {"m_nope": 1}})",
         {"ProbeConfig", "m_nope"}},
        {"asset: misspelt fields",
         FileKind::ASSET,
         R"({"type": "ProbeConfig", "feilds": {"m_lives": 1}})",
         {"ProbeConfig", "feilds"}},
        {"asset: refers to itself",
         FileKind::ASSET,
         R"({"type": "ProbeConfig", "fields": {"m_next": {"asset": "$SELF"}}})",
         {"ProbeConfig", "m_next"}},
        {"asset: wrong value type",
         FileKind::ASSET,
         R"({"type": "ProbeConfig", "fields": {"m_lives": [1]}})",
         {"ProbeConfig", "m_lives"}},
        {"asset: bad element of a list of records",
         FileKind::ASSET,
         R"({"type": "ProbeConfig", "fields": {"m_levels": [{"m_count": 1}, {"m_count": 1.5}]}})",
         {"ProbeConfig", "m_levels", "[1]", "m_count"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const BadFile& bad = cases[i];
        // Puts the row's label on every failure inside the loop, which otherwise would show only
        // the shared code.
        SCOPED_TRACE(bad.label);
        // A new name for each row (Bad0, Bad1 and so on) keeps files and cached results of earlier
        // rows out of the way.
        const std::string name = "Bad" + std::to_string(i);
        std::string text = bad.text;
        // 5 is the length of $SELF, and only the first occurrence is replaced, so a row may use it
        // once. For a file named Bad3 the reference would become {"asset": "Bad3"}.
        if (const size_t self = text.find("$SELF"); self != std::string::npos) text.replace(self, 5, name);
        // Without this an error line from an earlier row would still be in the log when this row
        // is searched.
        ClearLog();
        // Taken before the load, so that objects built ahead of the fault show up as a difference
        // afterwards.
        const size_t liveBefore = World().Objects().LiveCount();
        std::string file;
        switch (bad.kind) {
            case FileKind::SCENE:
                file = name + ".scene.json";
                WriteAsset("Scenes/" + file, text);
                EXPECT_FALSE(engine::SceneManager::LoadScene(name));
                // A failed load must not replace or add a scene: the untitled one stays active and
                // stays the only one.
                EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Untitled");
                EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
                break;
            case FileKind::TEMPLATE:
                file = name + ".prefab.json";
                WriteAsset("Resources/" + file, text);
                EXPECT_EQ(Resources::Load<GameObject>(name), nullptr);
                // The same broken template is asked for through a component type as well, which
                // must not bring out a half-built object.
                EXPECT_EQ(Resources::Load<AssetProbe>(name), nullptr);
                break;
            case FileKind::ASSET:
                file = name + ".asset.json";
                WriteAsset("Resources/" + file, text);
                EXPECT_EQ(Resources::Load<ProbeConfig>(name), nullptr);
                break;
        }
        // Checked with no frame in between, so a failed load has to remove its partial objects
        // before it returns.
        EXPECT_EQ(World().Objects().LiveCount(), liveBefore);
        // Fine is well formed and comes ahead of the fault, which makes it the object most likely
        // to be left over.
        EXPECT_EQ(World().FindGameObject("Fine"), nullptr);
        bool named = false;
        for (const std::string& line : Logged(engine::LogLevel::Error)) {
            // The file name and the fragments all have to be in the same line; spread over several
            // lines they do not count. The unknown scene field, for instance, needs one line with
            // Bad3.scene.json, Crate and m_nope.
            bool all = line.find(file) != std::string::npos;
            for (const std::string& fragment : bad.fragments)
                all = all && line.find(fragment) != std::string::npos;
            // One matching line is enough, and further error lines are allowed.
            named = named || all;
        }
        EXPECT_TRUE(named) << "no error line names " << file << " and the fault; logged:\n"
                           << ::testing::PrintToString(Logged(engine::LogLevel::Error));
    }
}

}  // namespace
