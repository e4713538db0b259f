#pragma once
// A small set of components the sample boot scene is made of: it exercises the object model
// (an inactive object switched on, a template instantiated, an authored binding called).
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

// Switches its target on in Start.
class SampleSwitch : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SampleSwitch>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_target;
};

// Makes copies of a template in Start, then raises its binding.
class SampleSpawner : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SampleSpawner>& t);
    int SpawnedCount() const { return m_spawned; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_template;
    int m_count = 1;
    float m_spacing = 2.0f;
    engine::EventBinding m_onSpawned;
    int m_spawned = 0;
};

// Turns its object about the y axis; its marker points at a child inside the same template.
class SampleSpinner : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SampleSpinner>& t);
    engine::Transform* Marker() const { return m_marker.Get(); }

protected:
    void Update() override;

private:
    float m_degreesPerSecond = 90.0f;
    engine::Ref<engine::Transform> m_marker;
};

// Counts frames and bound calls, and reports them when the run ends.
class SampleCounter : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SampleCounter>& t);
    void Announce(std::string text);
    void Count();

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    int m_frames = 0;
    int m_calls = 0;
};

void RegisterSampleComponents();
