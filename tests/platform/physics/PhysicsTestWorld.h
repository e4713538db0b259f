/*
 * Builds small 2D physics scenes from cars, blades and zombies and turns their contact callbacks
 * into lines of text that tests can compare. SetUp writes the layer table and registers the
 * physics types; the object builders then ask for the physics world first, because layer names
 * resolve only after that. Recorders attached through Record append to one log shared by the whole
 * fixture, so the order of events across objects is kept. A test builds its objects, advances with
 * Steps and reads the log with Take, which also empties it.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"

// Writes down every contact callback of its object as "<object> <kind> <other object>".
class ContactRecorder : public engine::Behaviour {
public:
    // Borrowed, not owned. While it is null the callbacks are dropped silently.
    std::vector<std::string>* log = nullptr;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override { Record("enter", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Record("stay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Record("exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Record("hit", c.collider); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Record("press", c.collider); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Record("part", c.collider); }

private:
    // The trailing object name lets tests filter by either side, as in "Blade enter Z1"; a missing
    // collider is written as "null" instead of being dereferenced.
    void Record(const char* kind, const engine::Collider2D* other) {
        if (log) log->push_back(GetName() + " " + kind + " " + (other ? other->GetName() : "null"));
    }
};

// A world with the test layer table: a car body that zombies do not block, its blade trigger that
// meets zombies, and walls that block the car.
class PhysicsTest : public TestWorld {
protected:
    // The empty names hold the places of unnamed layers, so Car is entry 8 counting from 0. Layers
    // meet only if their pair is listed: Car with Zombie and Blade with Wall are left out on
    // purpose, and tests rely on both gaps.
    static constexpr const char* LAYERS = R"({
        "layers": ["Default", "", "Ignore Raycast", "", "", "", "", "", "Car", "Zombie", "Blade", "Wall"],
        "pairs": [["Default", "Default"], ["Car", "Wall"], ["Car", "Default"], ["Blade", "Zombie"]]
    })";

    void SetUp() override {
        WriteAsset("Physics/layers.json", LAYERS);
        engine::RegisterPhysicsTypes();
    }

    // Layer and Mask look names up in the loaded table, so call them after Zombie, Car or another
    // request for the physics world.
    static int Layer(const char* name) { return engine::Layers::NameToLayer(name); }
    static int Mask(const char* name) { return engine::LayerMask::GetMask({name}); }

    // Frames of exactly one fixed step each.
    void Steps(int count) { Step(count, 0.02); }

    ContactRecorder* Record(engine::GameObject* object) {
        auto* recorder = object->AddComponent<ContactRecorder>();
        recorder->log = &m_log;
        return recorder;
    }

    // The zombie gets no Rigidbody2D, which makes it a static collider that moving bodies pass or
    // touch.
    engine::CircleCollider2D* Zombie(const std::string& name, engine::Vector2 at, float radius = 0.5f) {
        World().Service<engine::PhysicsWorld2D>();  // names the test layers before they are used
        engine::GameObject* zombie = engine::GameObject::Create(name);
        zombie->SetLayer(Layer("Zombie"));
        zombie->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        auto* circle = zombie->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }

    // A dynamic, non-turning car of 1 x 1 with a 0.5 x 2 blade trigger one unit ahead (+x).
    engine::Rigidbody2D* Car(engine::Vector2 at) {
        World().Service<engine::PhysicsWorld2D>();
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->SetLayer(Layer("Car"));
        car->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        auto* body = car->AddComponent<engine::Rigidbody2D>();
        // Without this a contact could turn the car and swing the blade off the +x axis.
        body->SetFixedRotation(true);
        car->AddComponent<engine::BoxCollider2D>();
        // The blade has a collider but no body of its own; as a child it is carried along by the
        // car's body.
        engine::GameObject* blade = engine::GameObject::Create("Blade", car->GetTransform());
        blade->SetLayer(Layer("Blade"));
        // The blade spans x 0.75 to 1.25 from the car's centre, clear of the car's front at 0.5,
        // and reaches 1 unit to each side.
        blade->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto* trigger = blade->AddComponent<engine::BoxCollider2D>();
        trigger->SetSize({0.5f, 2.0f});
        trigger->SetIsTrigger(true);
        return body;
    }

    // Swapping leaves the log empty, so the next call returns only what happened since this one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(m_log);
        return out;
    }

    std::vector<std::string> m_log;
};
