/*
 * Gives the sample components their behaviour and the names that authored data binds to. Start
 * switches an object on or makes copies, Update turns an object or counts frames, and the counter
 * logs its totals on quit. RegisterSampleComponents makes the types known to the type registry.
 */
#include "apps/rotharvester/sample/SampleComponents.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

void SampleSwitch::Reflect(engine::TypeInfo<SampleSwitch>& t) {
    t.Field("m_target", &SampleSwitch::m_target);
}

void SampleSwitch::Start() {
    if (m_target) m_target->SetActive(true);
}

void SampleSpawner::Reflect(engine::TypeInfo<SampleSpawner>& t) {
    t.Field("m_template", &SampleSpawner::m_template)
        .Field("m_count", &SampleSpawner::m_count)
        .Field("m_spacing", &SampleSpawner::m_spacing)
        .Field("m_onSpawned", &SampleSpawner::m_onSpawned);
}

void SampleSpawner::Awake() {
    engine::Log::Info("sample: spawner awake on '" + GetName() + "'");
}

void SampleSpawner::Start() {
    // Without a template nothing is made and the binding is not raised either.
    if (!m_template) return;
    for (int i = 0; i < m_count; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_template.Get(), GetTransform());
        // Copies sit in a row along x, starting at 0: a spacing of 2 and a count of 3 give 0, 2
        // and 4.
        copy->GetTransform()->SetLocalPosition({m_spacing * static_cast<float>(i), 0.0f, 0.0f});
        ++m_spawned;
    }
    // Raised once after the whole batch, even when m_count is 0.
    m_onSpawned.Invoke();
}

void SampleSpinner::Reflect(engine::TypeInfo<SampleSpinner>& t) {
    t.Field("m_degreesPerSecond", &SampleSpinner::m_degreesPerSecond)
        .Field("m_marker", &SampleSpinner::m_marker);
}

void SampleSpinner::Update() {
    // Scaled by frame time so the speed does not depend on the frame rate: 90 degrees per second
    // over 1/60 s is 1.5 degrees.
    GetTransform()->Rotate({0.0f, m_degreesPerSecond * engine::Time::deltaTime(), 0.0f});
}

void SampleCounter::Reflect(engine::TypeInfo<SampleCounter>& t) {
    t.Method("Announce", &SampleCounter::Announce).Method("Count", &SampleCounter::Count);
}

void SampleCounter::Announce(std::string text) {
    ++m_calls;
    engine::Log::Info("sample: " + text);
}

void SampleCounter::Count() {
    ++m_calls;
}
void SampleCounter::Update() {
    ++m_frames;
}

void SampleCounter::OnApplicationQuit() {
    engine::Log::Info("sample: " + std::to_string(m_frames) + " frames, " + std::to_string(m_calls) +
                      " bound calls");
}

void RegisterSampleComponents() {
    engine::TypeRegistry::Register<SampleSwitch>();
    engine::TypeRegistry::Register<SampleSpawner>();
    engine::TypeRegistry::Register<SampleSpinner>();
    engine::TypeRegistry::Register<SampleCounter>();
}
