#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include "platform/engine/EnumNames.h"

#include "platform/engine/Event.h"
#include "platform/math/Color.h"
#include "platform/math/RandomSource.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"

namespace engine {

class Mesh;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Cone, Sphere, Circle };
std::span<const EnumName<ParticleSimulationSpace>> EnumNames(ParticleSimulationSpace);
std::span<const EnumName<ParticleStopAction>> EnumNames(ParticleStopAction);
std::span<const EnumName<ParticleShape>> EnumNames(ParticleShape);

// A behaviour on the object of a particle system whose stop action is Callback hears here when the
// system and all its child systems have stopped.
class ParticleStopListener {
public:
    virtual ~ParticleStopListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A burst of `count` particles `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    static void Reflect(TypeInfo<ParticleBurst>& t);
};

// Camera-facing particles emitted over a cycle of `duration` seconds (repeated when looping), moved
// by their start speed and gravity, coloured from the start colour towards the end colour and
// sized from the start size towards start size x end size over their life. In Local space they
// follow the object's transform; in World space they stay where they were born. Simulated in the
// frame's animation step, after the animators; Play, Stop, Pause and Clear cover the child systems
// too unless told otherwise, and the stopped report comes when this system and every child system
// has no particle left and emits no more (once per Play).
class ParticleSystem : public RendererComponent {
public:
    static void Reflect(TypeInfo<ParticleSystem>& t);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // The bindable forms (authored bindings call these): the whole tree.
    void PlayTree();
    void StopTree();
    // Emits at once, playing or not.
    void Emit(int count);

    // Playing: started and not stopped (a non-looping system keeps playing until its last particle
    // dies). Stopped: no particle left and nothing to emit. Alive: emitting or with particles.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsEmitting() const { return m_state == State::Playing && m_emitting; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return m_state == State::Stopped && m_particles.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int GetParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float GetTime() const { return m_time; }

    float GetDuration() const { return m_duration; }
    void SetDuration(float seconds);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    Color GetStartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color GetEndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    // (min, max) ranges.
    Vector2 GetStartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(Vector2 range) { m_startLifetime = range; }
    Vector2 GetStartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(Vector2 range) { m_startSpeed = range; }
    Vector2 GetStartSize() const { return m_startSize; }
    void SetStartSize(Vector2 range) { m_startSize = range; }
    float GetRateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(float perSecond) { m_rateOverTime = perSecond; }
    float GetGravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
    int GetMaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int count) { m_maxParticles = count; }
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    ParticleSimulationSpace GetSimulationSpace() const { return m_simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace space) { m_simulationSpace = space; }
    ParticleStopAction GetStopAction() const { return m_stopAction; }
    void SetStopAction(ParticleStopAction action) { m_stopAction = action; }
    // Raised with the stopped report, whatever the stop action.
    Event<ParticleSystem&>& Stopped() { return m_stopped; }

    // For the simulation service.
    void Simulate(float dt);
    bool ReportPending() const { return m_reportPending; }
    void DeliverStopped();

    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Stopping };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    std::vector<ParticleSystem*> Tree(bool withChildren);
    void EmitOne();
    Vector3 ToWorld(Vector3 position) const;

    // Authored.
    float m_duration = 5.0f;
    bool m_loop = true;
    bool m_playOnAwake = true;
    Vector2 m_startLifetime{1.0f, 1.0f};
    Vector2 m_startSpeed{5.0f, 5.0f};
    Vector2 m_startSize{1.0f, 1.0f};
    Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_endSize = 1.0f;
    float m_gravityModifier = 0.0f;
    int m_maxParticles = 1000;
    float m_rateOverTime = 10.0f;
    std::vector<ParticleBurst> m_bursts;
    ParticleShape m_shape = ParticleShape::Cone;
    float m_shapeRadius = 1.0f;
    float m_shapeAngle = 25.0f;
    ParticleSimulationSpace m_simulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction m_stopAction = ParticleStopAction::None;
    bool m_useUnscaledTime = false;

    // Run time.
    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_reportPending = false;
    float m_time = 0.0f;
    float m_emitAccumulator = 0.0f;
    std::vector<Particle> m_particles;
    RandomSource m_random;
    std::shared_ptr<Mesh> m_quads;
    Event<ParticleSystem&> m_stopped;

    friend class ParticleSimulation;
};

}  // namespace engine
