/*
 * Emits, moves and draws particles for one object, and tells others when it has run out. Play
 * starts the clock, ParticleSimulation calls Simulate each frame to emit, move and retire
 * particles, and Collect turns the survivors into camera-facing quads. A system goes from Playing
 * to Stopped, by way of Stopping if it was stopped with particles still alive. Once it and its
 * children are no longer alive, ParticleSimulation calls DeliverStopped. Particles are stored in
 * local or world space as m_simulationSpace says, and ToWorld hides the difference from bounds and
 * drawing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
constexpr EnumName<ParticleSimulationSpace> SPACE_NAMES[] = {{ParticleSimulationSpace::Local, "Local"},
                                                             {ParticleSimulationSpace::World, "World"}};
constexpr EnumName<ParticleStopAction> STOP_NAMES[] = {{ParticleStopAction::None, "None"},
                                                       {ParticleStopAction::Disable, "Disable"},
                                                       {ParticleStopAction::Destroy, "Destroy"},
                                                       {ParticleStopAction::Callback, "Callback"}};
constexpr EnumName<ParticleShape> SHAPE_NAMES[] = {
    {ParticleShape::Cone, "Cone"}, {ParticleShape::Sphere, "Sphere"}, {ParticleShape::Circle, "Circle"}};
constexpr float GRAVITY = 9.81f;
}  // namespace

// The parameter is unused and serves to pick the overload by enum type. The span points into a
// constant table with static lifetime, so it stays valid.
std::span<const EnumName<ParticleSimulationSpace>> EnumNames(ParticleSimulationSpace) {
    return SPACE_NAMES;
}
std::span<const EnumName<ParticleStopAction>> EnumNames(ParticleStopAction) {
    return STOP_NAMES;
}
std::span<const EnumName<ParticleShape>> EnumNames(ParticleShape) {
    return SHAPE_NAMES;
}

void ParticleBurst::Reflect(TypeInfo<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Reflect(TypeInfo<ParticleSystem>& t) {
    t.Inherit<RendererComponent>()
        .Field("m_duration", &ParticleSystem::m_duration)
        .Field("m_loop", &ParticleSystem::m_loop)
        .Field("m_playOnAwake", &ParticleSystem::m_playOnAwake)
        .Field("m_startLifetime", &ParticleSystem::m_startLifetime)
        .Field("m_startSpeed", &ParticleSystem::m_startSpeed)
        .Field("m_startSize", &ParticleSystem::m_startSize)
        .Field("m_startColor", &ParticleSystem::m_startColor)
        .Field("m_endColor", &ParticleSystem::m_endColor)
        .Field("m_endSize", &ParticleSystem::m_endSize)
        .Field("m_gravityModifier", &ParticleSystem::m_gravityModifier)
        .Field("m_maxParticles", &ParticleSystem::m_maxParticles)
        .Field("m_rateOverTime", &ParticleSystem::m_rateOverTime)
        .Field("m_bursts", &ParticleSystem::m_bursts)
        .Field("m_shape", &ParticleSystem::m_shape)
        .Field("m_shapeRadius", &ParticleSystem::m_shapeRadius)
        .Field("m_shapeAngle", &ParticleSystem::m_shapeAngle)
        .Field("m_simulationSpace", &ParticleSystem::m_simulationSpace)
        .Field("m_stopAction", &ParticleSystem::m_stopAction)
        .Field("m_useUnscaledTime", &ParticleSystem::m_useUnscaledTime)
        .Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::PlayTree))
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::StopTree));
}

// Takes no arguments, so that Reflect can register it under the name "Play"; StopTree does the
// same for "Stop".
void ParticleSystem::PlayTree() {
    Play(true);
}

void ParticleSystem::StopTree() {
    Stop(true);
}

void ParticleSystem::OnEnable() {
    RendererComponent::OnEnable();
    // Registration comes before playing, and only this system is started here, not its children.
    GetWorld()->Service<ParticleSimulation>().Add(this);
    if (m_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    RendererComponent::OnDisable();
    // Looked up with FindService and tested, so that switching off copes with a world that has no
    // simulation.
    if (auto* simulation = GetWorld()->FindService<ParticleSimulation>()) simulation->Remove(this);
    // Switched off, a system forgets its particles; the next switch on starts it afresh.
    m_state = State::Stopped;
    m_emitting = false;
    m_paused = false;
    // Switching off is not a finish: with the flag cleared, no stopped report is owed for this
    // run.
    m_reportPending = false;
    m_particles.clear();
}

// Returns a list of its own, so callers loop over a snapshot of the hierarchy.
std::vector<ParticleSystem*> ParticleSystem::Tree(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Tree(withChildren)) system->PlaySelf();
}

// Also lifts a pause: a paused system that is still Playing carries on from where it was. From
// Stopping or Stopped the run starts again at time 0, and particles still in flight are kept.
void ParticleSystem::PlaySelf() {
    m_paused = false;
    if (m_state == State::Playing) return;
    m_state = State::Playing;
    m_emitting = true;
    m_time = 0.0f;
    m_emitAccumulator = 0.0f;
    m_reportPending = true;
    // Must come before the bursts below, as EmitOne draws from m_random. The seed is the next in
    // the world's sequence, so the order in which systems start decides which one they get.
    m_random.Seed(GetWorld()->Service<ParticleSimulation>().NextSeed());
    for (const ParticleBurst& burst : m_bursts) {
        // Bursts at time 0 or earlier go off here, because Simulate handles only those with a time
        // above 0.
        if (burst.time <= 0.0f) {
            for (int i = 0; i < burst.count; ++i) EmitOne();
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Tree(withChildren)) system->StopSelf(behavior);
}

// Stops emission and lets living particles finish unless they are to be cleared. m_reportPending
// is left alone, so the stopped report still follows when the last one is gone.
void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    m_emitting = false;
    // Clearing comes first, since the state below depends on whether particles remain.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) m_particles.clear();
    if (m_state == State::Playing) m_state = m_particles.empty() ? State::Stopped : State::Stopping;
    // Also catches a system that was already Stopping and has now been cleared.
    if (m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Tree(withChildren)) {
        // A stopped system has no run to hold, so it is passed over; otherwise the flag would
        // freeze particles given to it by Emit.
        if (system->m_state != State::Stopped) system->m_paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Tree(withChildren)) {
        system->m_particles.clear();
        // Stopping means waiting for the last particles, and there are none now. A Playing system
        // keeps its state and can go on emitting.
        if (system->m_state == State::Stopping) system->m_state = State::Stopped;
    }
}

// Works in any state and does not start the system. EmitOne ignores what exceeds m_maxParticles,
// and a count of 0 or less does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem* s) {
        // Either condition is enough: a Playing system may have no particles yet, and a Stopped
        // one may hold particles from Emit.
        return s->m_state != State::Stopped || !s->m_particles.empty();
    };
    if (!withChildren) return alive(this);
    for (const ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(false)) {
        if (alive(system)) return true;
    }
    return false;
}

void ParticleSystem::SetDuration(float seconds) {
    m_duration = std::max(0.05f, seconds);
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; older ones are not replaced.
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    Particle p;
    Vector3 direction;
    Vector3 offset;
    switch (m_shape) {
        case ParticleShape::Cone: {
            // Around the local forward axis, spread by the cone's angle; born on a disc of the radius.
            const Vector2 disc = m_random.InsideUnitCircle();
            // The spread uses the unit disc, not the scaled offset, so the radius does not alter
            // the angle. At 45 degrees the spread is 1, and a particle born on the rim at (1, 0)
            // flies along (1, 0, 1). The clamp at 89 keeps the tangent from running away near 90.
            const float spread = std::tan(Mathf::Clamp(m_shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            offset = Vector3(disc.x, disc.y, 0.0f) * m_shapeRadius;
            direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
            break;
        }
        case ParticleShape::Sphere:
            direction = m_random.OnUnitSphere();
            // Offset and direction share one line, so particles move straight away from the
            // centre.
            offset = direction * (m_shapeRadius * m_random.NextFloat01());
            break;
        case ParticleShape::Circle: {
            const Vector2 disc = m_random.InsideUnitCircle();
            offset = Vector3(disc.x, disc.y, 0.0f) * m_shapeRadius;
            direction = Vector3(disc.x, disc.y, 0.0f).Normalized();
            break;
        }
    }
    const float speed = m_random.NextFloat(m_startSpeed.x, m_startSpeed.y);
    // The lower limit keeps the lifetime above zero, as Collect divides by it.
    p.lifetime = std::max(0.01f, m_random.NextFloat(m_startLifetime.x, m_startLifetime.y));
    p.size = m_random.NextFloat(m_startSize.x, m_startSize.y);
    p.position = offset;
    p.velocity = direction * speed;
    // World particles are converted once, at birth, so they stay behind when the object moves on.
    // Local ones keep their coordinates and follow the object through ToWorld.
    if (m_simulationSpace == ParticleSimulationSpace::World) {
        const Transform* t = GetTransform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(p.velocity);
    }
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // A stopped system still moves the particles Emit gave it.
    if (m_paused || !(dt > 0.0f) || (m_state == State::Stopped && m_particles.empty())) return;
    if (m_state == State::Playing && m_emitting) {
        const float previous = m_time;
        // The same floor as in SetDuration, repeated because reflection exposes m_duration
        // directly. It also keeps fmod from dividing by zero.
        const float duration = std::max(0.05f, m_duration);
        float span = dt;
        bool wrapped = false;
        m_time += dt;
        if (m_time >= duration) {
            if (m_loop) {
                // With a duration of 5, a step of 0.3 from 4.9 reaches 5.2 and wraps to 0.2.
                m_time = std::fmod(m_time, duration);
                wrapped = true;
            } else {
                // Only the part of the step before the end may emit: from 4.9 with a duration of
                // 5, a step of 0.3 counts as 0.1. The state stays Playing until the last particle
                // dies.
                span = duration - previous;
                m_time = duration;
                m_emitting = false;
            }
        }
        // Fractions carry over between frames. At a rate of 10 and steps of 0.016 each step adds
        // 0.16; the seventh reaches 1.12, emits one and leaves 0.12.
        m_emitAccumulator += m_rateOverTime * std::max(0.0f, span);
        while (m_emitAccumulator >= 1.0f) {
            m_emitAccumulator -= 1.0f;
            EmitOne();
        }
        for (const ParticleBurst& burst : m_bursts) {
            // The step covers times after `previous` up to and including m_time, so a burst right
            // on a frame boundary fires once. After a wrap from 4.9 to 0.2 it covers the end of
            // one cycle and the start of the next, hence the "or".
            const bool inSpan = wrapped ? (burst.time > previous || burst.time <= m_time)
                                        : (burst.time > previous && burst.time <= m_time);
            if (burst.time > 0.0f && inSpan) {
                for (int i = 0; i < burst.count; ++i) EmitOne();
            }
        }
    }
    Vector3 gravity = Vector3(0.0f, -GRAVITY * m_gravityModifier, 0.0f);
    if (m_simulationSpace == ParticleSimulationSpace::Local && m_gravityModifier != 0.0f) {
        // Local particles keep local velocities, so the downward pull has to be turned into the
        // object's frame to stay vertical in the world.
        gravity = GetTransform()->InverseTransformDirection(gravity);
    }
    // Particles emitted in this step are moved and aged by the full dt too. Velocity is updated
    // before position, so gravity acts on the same step's movement.
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Runs after the expired particles are removed, so the state changes in the same step as the
    // last death. A looping system that is briefly empty is still emitting and stays Playing.
    if (m_particles.empty() && (m_state == State::Stopping || (m_state == State::Playing && !m_emitting))) {
        m_state = State::Stopped;
    }
}

void ParticleSystem::DeliverStopped() {
    // Cleared before anyone is told: a handler that calls Play sets it again, and that new run
    // then gets its own report.
    m_reportPending = false;
    m_stopped.Send(*this);
    switch (m_stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Object::Destroy(GetGameObject());
            break;
        case ParticleStopAction::Callback:
            for (ParticleStopListener* listener : GetComponents<ParticleStopListener>()) {
                // Caught per listener, so one that throws a std::exception is logged and the
                // others are still called.
                try {
                    listener->OnParticleSystemStopped();
                } catch (const std::exception& e) {
                    Log::Error(std::string("OnParticleSystemStopped on '") + GetName() + "': " + e.what());
                }
            }
            break;
    }
}

Vector3 ParticleSystem::ToWorld(Vector3 position) const {
    return m_simulationSpace == ParticleSimulationSpace::Local ? GetTransform()->TransformPoint(position)
                                                               : position;
}

bool ParticleSystem::GetWorldBounds(Bounds& out) const {
    if (m_particles.empty()) return false;
    // Starts from a real particle instead of the origin, which would otherwise be drawn into the
    // box.
    out = Bounds(ToWorld(m_particles.front().position), Vector3::zero);
    float largest = 0.0f;
    for (const Particle& p : m_particles) {
        out.Encapsulate(ToWorld(p.position));
        // Size changes linearly over life from 1 to m_endSize times the start size, so the larger
        // end is taken. A size of 0.2 with m_endSize 3 counts as 0.6.
        largest = std::max(largest, p.size * std::max(1.0f, m_endSize));
    }
    out.extents += Vector3(largest, largest, largest);
    return true;
}

void ParticleSystem::Collect(DrawCollector& out, const CameraView& camera) {
    if (m_particles.empty()) return;
    // The first two rows of the view matrix are the camera's right and up axes in world space.
    // Building the corners from them turns each quad towards the camera, so the mesh has to be
    // rebuilt for the view being drawn.
    const Vector3 right = Vector3(camera.view.GetRow(0));
    const Vector3 up = Vector3(camera.view.GetRow(1));
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    vertices.reserve(m_particles.size() * 4);
    colors.reserve(m_particles.size() * 4);
    uvs.reserve(m_particles.size() * 4);
    triangles.reserve(m_particles.size() * 6);
    const Vector3 scale =
        m_simulationSpace == ParticleSimulationSpace::Local ? GetTransform()->GetLossyScale() : Vector3::one;
    // A quad has one size, so the three axis scales are averaged without sign: (2, 1, -3) gives 2.
    // World-space particles use 1.
    const float sizeScale = (std::fabs(scale.x) + std::fabs(scale.y) + std::fabs(scale.z)) / 3.0f;
    for (const Particle& p : m_particles) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        // Half the edge length, as corners lie on both sides of the centre. Size 0.4 with
        // m_endSize 0.5 at mid-life gives 0.5 * 0.4 * 0.75 = 0.15 before scaling.
        const float half = 0.5f * p.size * (1.0f + (m_endSize - 1.0f) * t) * sizeScale;
        // The tint starts at white, so a particle begins as m_startColor and ends as m_startColor
        // times m_endColor.
        const Color colour = m_startColor * Color::LerpUnclamped(Color::white, m_endColor, t);
        const Vector3 c = ToWorld(p.position);
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(c - right * half - up * half);
        vertices.push_back(c - right * half + up * half);
        vertices.push_back(c + right * half + up * half);
        vertices.push_back(c + right * half - up * half);
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), {colour, colour, colour, colour});
        // Indices count from this particle's first vertex: the second particle has base 4 and adds
        // 4, 5, 6 and 4, 6, 7.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The mesh object is made at the first draw and refilled afterwards, so its name keeps the
    // object name of that moment.
    if (!m_quads) {
        m_quads = std::make_shared<Mesh>();
        m_quads->SetName("Particles:" + GetName());
    }
    m_quads->Clear();
    m_quads->SetVertices(std::move(vertices));
    m_quads->SetColors(std::move(colors));
    m_quads->SetUVs(0, uvs);
    m_quads->SetTriangles(std::move(triangles), 0);
    const Material* material = GetSharedMaterial().get();
    if (!material) material = GetWorld()->Service<RenderSystem>().DefaultMaterial().get();
    // The vertices are already in world space, hence the identity matrix; the object's own matrix
    // would move them twice.
    out.Add(*m_quads, 0, *material, Matrix4x4::identity, BlockValues(), GetGameObject()->GetLayer());
}

}  // namespace engine
