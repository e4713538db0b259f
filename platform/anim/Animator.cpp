/*
 * Plays the layers of a controller on a game object. EnsureBuilt makes the runtime state, which is
 * one player and weight per layer and one value per parameter, and the lookups call it first so
 * that they work on the current controller. Play requests change a layer's player; Evaluate later
 * advances the players, blends their poses into one, writes it to the object and then calls the
 * events that were passed. LayerAt throws for a bad layer index, whereas play requests and
 * parameter calls log a warning and go no further.
 */
#include "platform/anim/Animator.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/anim/Animators.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/ReadContext.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace engine {

std::span<const EnumName<AnimatorUpdateMode>> EnumNames(AnimatorUpdateMode) {
    // The table is static because the returned span only points at it; a local array would be gone
    // on return.
    static constexpr EnumName<AnimatorUpdateMode> NAMES[] = {
        {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
    return NAMES;
}

// Dispatch finds methods by their bound name, so binding the two trigger methods here lets an
// animation event name them.
void Animator::Reflect(TypeInfo<Animator>& t) {
    t.Field("m_controller", &Animator::m_controller)
        .Field("m_updateMode", &Animator::m_updateMode)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Awake() {
    GetWorld()->Service<Animators>().Add(this);
    EnsureBuilt();
}

void Animator::OnDestroy() {
    // FindService may give null, unlike the Service call in Awake, so a world without the
    // Animators service is simply left alone.
    if (Animators* service = GetWorld()->FindService<Animators>()) service->Remove(this);
}

std::string Animator::Describe() const {
    return "animator on '" + GetName() + "'";
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    EnsureBuilt();
}

void Animator::SetSpeed(float speed) {
    // Evaluate checks deltaTime but not the speed it multiplies it by, so NaN and infinity have to
    // be refused here. Negative speeds pass.
    if (!std::isfinite(speed)) throw Error(Describe() + ": speed must be a finite number");
    m_speed = speed;
}

// Builds lazily, and is const with mutable members so that plain getters can trigger it too. After
// it returns, m_layers and m_weights have the same size and share their indices.
void Animator::EnsureBuilt() const {
    // The comparison is by pointer: setting the same controller again keeps the playing states and
    // parameter values, while a different one starts everything afresh.
    if (m_built == m_controller) return;
    m_layers.clear();
    m_weights.clear();
    m_parameters.clear();
    // Assigned after the players are cleared, so the old controller is still held while the
    // players made from it go away. A null controller stops here with empty lists.
    m_built = m_controller;
    if (!m_built) return;
    const auto& layers = m_built->GetLayers();
    for (size_t i = 0; i < layers.size(); ++i) {
        m_layers.emplace_back(*m_built, static_cast<int>(i));
        m_weights.push_back(layers[i].weight);
    }
    for (const AnimatorParameter& p : m_built->GetParameters()) {
        m_parameters.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

int Animator::GetLayerCount() const {
    EnsureBuilt();
    return static_cast<int>(m_layers.size());
}

const AnimatorLayerPlayer& Animator::LayerAt(int layer) const {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) {
        throw Error(Describe() + ": layer " + std::to_string(layer) + " out of range (" +
                    std::to_string(m_layers.size()) + " layers)");
    }
    return m_layers[static_cast<size_t>(layer)];
}

const std::string& Animator::GetLayerName(int layer) const {
    return LayerAt(layer).Layer().name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    EnsureBuilt();
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (m_layers[i].Layer().name == name) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    // Called for its build and range check only; once it returns, the index is valid for m_weights
    // as well.
    LayerAt(layer);
    return m_weights[static_cast<size_t>(layer)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer);
    if (!std::isfinite(weight)) throw Error(Describe() + ": layer weight must be a finite number");
    // A weight of 1.5 is stored as 1 and -0.2 as 0. For layer 0 the value is stored and can be
    // read back, but Evaluate counts that layer as 1 regardless.
    m_weights[static_cast<size_t>(layer)] = Mathf::Clamp01(weight);
}

// Only -1 means a search through the layers; other negative numbers count as out of range. The
// name serves the messages alone, and callers that have just a hash pass it empty.
int Animator::ResolveLayer(int32_t hash, int layer, std::string_view name) const {
    EnsureBuilt();
    const std::string what =
        name.empty() ? "a state with hash " + std::to_string(hash) : "state '" + std::string(name) + "'";
    if (layer == -1) {
        for (size_t i = 0; i < m_layers.size(); ++i) {
            // The lowest layer wins when several have a state of the same short name. A full-path
            // hash includes the layer's name and so picks out one of them.
            if (m_layers[i].Layer().FindState(hash) >= 0) return static_cast<int>(i);
        }
        Log::Warning(Describe() + ": no " + what + " in any layer");
        return -1;
    }
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) {
        Log::Warning(Describe() + ": cannot play " + what + " on layer " + std::to_string(layer) + " (" +
                     std::to_string(m_layers.size()) + " layers)");
        return -1;
    }
    if (m_layers[static_cast<size_t>(layer)].Layer().FindState(hash) < 0) {
        Log::Warning(Describe() + ": no " + what + " in layer '" +
                     m_layers[static_cast<size_t>(layer)].Layer().name + "'");
        return -1;
    }
    return layer;
}

// The Play and CrossFade overloads all end here. An inactive or disabled animator returns before
// the lookup, so it ignores the request without a warning. `fade` matters only when `crossFade` is
// set.
void Animator::Enter(int32_t hash, std::string_view name, int layer, float normalizedTime, float fade,
                     bool crossFade) {
    if (!IsActiveAndEnabled()) return;
    const int index = ResolveLayer(hash, layer, name);
    if (index < 0) return;
    // ResolveLayer has already built the runtime and found the state on this layer, so neither the
    // index nor the state number below needs another check.
    AnimatorLayerPlayer& player = m_layers[static_cast<size_t>(index)];
    const int state = player.Layer().FindState(hash);
    if (crossFade) {
        player.CrossFade(state, fade, normalizedTime);
    } else {
        player.Play(state, normalizedTime);
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Enter(StateHash(stateName), stateName, layer, normalizedTime, 0.0f, false);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    Enter(stateHash, {}, layer, normalizedTime, 0.0f, false);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    Enter(StateHash(stateName), stateName, layer, normalizedTimeOffset, normalizedDuration, true);
}

void Animator::CrossFade(int32_t stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    Enter(stateHash, {}, layer, normalizedTimeOffset, normalizedDuration, true);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return false;
    return m_layers[static_cast<size_t>(layer)].Layer().FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::InfoOf(const AnimatorLayerPlayer& player,
                                   const AnimatorLayerPlayer::Playback& p) const {
    AnimatorStateInfo info;
    // A negative state means that nothing plays in this slot, and the caller gets a default info.
    // That is how GetNextAnimatorStateInfo answers outside a cross-fade.
    if (p.state < 0) return info;
    const AnimatorControllerState& state = player.Layer().states[static_cast<size_t>(p.state)];
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = p.normalizedTime;
    info.length = player.LengthOf(p.state);
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer& player = LayerAt(layer);
    return InfoOf(player, player.Current());
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer& player = LayerAt(layer);
    return InfoOf(player, player.Next());
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer).InTransition();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorLayerPlayer& player = LayerAt(layer);
    const auto& clip = player.Layer().states[static_cast<size_t>(player.Current().state)].clip;
    if (!clip) return {};
    // The weight is a fixed 1, also during a cross-fade, and the incoming state's clip is not
    // listed.
    return {AnimatorClipInfo{clip, 1.0f}};
}

void Animator::Update(float deltaTime) {
    // Evaluate does not test this itself, so code that calls it directly, as the Animators service
    // may, has to check beforehand.
    if (IsActiveAndEnabled()) Evaluate(deltaTime);
}

// Works in a fixed order: advance every layer, blend the poses, write the result, then call
// events. Callbacks therefore find the object already in its new pose.
void Animator::Evaluate(float deltaTime) {
    EnsureBuilt();
    if (m_layers.empty() || !std::isfinite(deltaTime)) return;
    // Keep the controller alive through event callbacks that might replace it.
    const std::shared_ptr<AnimatorController> controller = m_built;
    GameObject& root = *GetGameObject();
    std::vector<AnimationEvent> fired;
    // Layers of weight 0 advance as well, so they keep time and their events are collected too.
    // With a speed of 2, a step of 0.5 moves each layer on by 1 second.
    for (AnimatorLayerPlayer& player : m_layers) player.Advance(deltaTime * m_speed, fired);
    m_result.Clear();
    for (size_t i = 0; i < m_layers.size(); ++i) {
        // The first layer is the base the others are laid over, so its stored weight is ignored.
        // The loop must run upwards, because each layer overrides the ones below it.
        const float weight = i == 0 ? 1.0f : m_weights[i];
        if (weight <= 0.0f) continue;
        m_layers[i].Sample(m_layerPose, m_fadePose, root);
        m_result.Overlay(m_layerPose, weight, root);
    }
    m_result.Apply(root);
    m_result.Clear();
    // By now the players and pose members are finished with and `fired` is local, so a callback
    // may call Update or change the controller without disturbing this loop.
    for (const AnimationEvent& event : fired) {
        // An earlier callback may have destroyed the animator or its object, so both are tested
        // before each event.
        if (!IsAlive() || !root.IsAlive()) break;
        Dispatch(event);
    }
}

// Calls the named method on every living component that has it, the animator itself included. A
// failure in one receiver is logged and the next is still tried.
void Animator::Dispatch(const AnimationEvent& event) {
    int receivers = 0;
    for (Component* component : GetGameObject()->Components()) {
        if (!component->IsAlive()) continue;
        const TypeRecord& type = component->GetTypeRecord();
        const MethodRecord* method = type.FindMethod(event.functionName);
        if (!method || !type.fromComponent) continue;
        // Counted before the call, so a receiver that throws gives its own error and not the "no
        // receiver" one as well.
        ++receivers;
        try {
            std::any argument;
            // A method without a parameter is called with an empty std::any.
            if (method->takesArgument) {
                const std::type_index kind = method->argumentType;
                if (kind == typeid(std::string)) {
                    argument = event.stringParameter;
                } else if (kind == typeid(int)) {
                    argument = event.intParameter;
                } else if (kind == typeid(float)) {
                    argument = event.floatParameter;
                } else if (kind == typeid(double)) {
                    argument = static_cast<double>(event.floatParameter);
                } else if (kind == typeid(bool)) {
                    // Events carry no bool of their own, so the whole number stands in: 0 is
                    // false, and 1 or 5 is true.
                    argument = event.intParameter != 0;
                } else if (method->readArgument) {
                    // Enums and other authored kinds: by name from the text, else by number.
                    ReadContext context;
                    context.world = GetWorld();
                    // Text wins when both are given: "Slow" with 3 passes "Slow", while empty text
                    // with 3 passes 3.
                    const nlohmann::json value = event.stringParameter.empty()
                                                     ? nlohmann::json(event.intParameter)
                                                     : nlohmann::json(event.stringParameter);
                    argument = method->readArgument(value, context);
                } else {
                    throw Error("its argument cannot come from an animation event");
                }
            }
            method->call(type.fromComponent(component), argument);
        } catch (const std::exception& e) {
            Log::Error("animation event '" + event.functionName + "' of " + Describe() + " failed in " +
                       type.name + ": " + e.what());
        }
        // The call may have destroyed this animator, after which its object's component list must
        // not be walked further.
        if (!IsAlive()) return;
    }
    if (receivers == 0) {
        Log::Error("animation event '" + event.functionName + "' of " + Describe() +
                   " has no receiver (no component there has a bindable method of that name)");
    }
}

// The pointer leads into m_parameters and is good only for immediate use: a later lookup may
// append to that vector, and a new controller rebuilds it.
Animator::ParameterValue* Animator::FindParameter(const std::string& name, AnimatorParameterType kind) const {
    EnsureBuilt();
    // Having no controller is treated like an unknown name. The index is the position in the
    // controller's list, which m_parameters follows entry by entry.
    const int index = m_built ? m_built->FindParameter(StateHash(name)) : -1;
    if (index < 0) {
        Log::Warning(Describe() + ": no parameter '" + name + "'");
        return nullptr;
    }
    const auto& declared = m_built->GetParameters();
    // Parameters declared after the animator started take their defaults on first use.
    for (size_t i = m_parameters.size(); i < declared.size(); ++i) {
        // With 2 values stored and 4 parameters declared, this appends entries 2 and 3 and leaves
        // the first two as they were set.
        m_parameters.push_back({declared[i].defaultFloat, declared[i].defaultInt, declared[i].defaultBool});
    }
    const AnimatorParameterType actual = declared[static_cast<size_t>(index)].type;
    auto isBoolish = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    // Bool and trigger can stand in for each other because both live in `b`. Int and float are not
    // converted: asking for a float parameter as an int gives the warning and null.
    if (actual != kind && !(isBoolish(actual) && isBoolish(kind))) {
        Log::Warning(Describe() + ": parameter '" + name + "' is of another kind");
        return nullptr;
    }
    return &m_parameters[static_cast<size_t>(index)];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Bool)) p->b = value;
}

bool Animator::GetBool(const std::string& name) const {
    const ParameterValue* p = FindParameter(name, AnimatorParameterType::Bool);
    // A missing parameter reads as false, so a caller cannot tell it from one that is set to false
    // except by the log.
    return p && p->b;
}

void Animator::SetInt(const std::string& name, int value) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Int)) p->i = value;
}

int Animator::GetInt(const std::string& name) const {
    const ParameterValue* p = FindParameter(name, AnimatorParameterType::Int);
    return p ? p->i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Float)) p->f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const ParameterValue* p = FindParameter(name, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}

// A trigger is stored like a bool, so GetBool reads it back and SetBool with false clears it just
// as ResetTrigger does.
void Animator::SetTrigger(const std::string& name) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Trigger)) p->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Trigger)) p->b = false;
}

}  // namespace engine
