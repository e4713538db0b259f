/*
 * Turns a controller document into an AnimatorController, or throws with the path of the field
 * that stopped it. Load turns bytes into text and parses it for Read, which walks the parameters
 * and then the layers. For each entry a helper fills a plain struct from the JSON, and
 * AddParameter or AddLayer then checks it against what the controller already holds. State links
 * are written as names and leave here as indices. A throw abandons the half-built controller, so a
 * caller gets a whole one or none.
 */
#include "platform/anim/AnimatorControllerReader.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimJson.h"
#include "platform/anim/AnimationClipReader.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Error.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/World.h"

namespace engine {

using namespace animjson;

namespace {
// Sets only the default field that matches the type; the other two keep their zero or false.
// Without a "default" key the parameter starts at 0, 0.0 or false.
AnimatorParameter ReadParameter(const nlohmann::json& entry, const std::string& where) {
    CheckKeys(entry, {"name", "type", "default"}, where);
    if (!entry.contains("name") || !entry.contains("type"))
        throw Error(where + ": needs \"name\" and \"type\"");
    AnimatorParameter parameter;
    parameter.name = ReadString(entry["name"], where + ".name");
    const std::string type = ReadString(entry["type"], where + ".type");
    const bool hasDefault = entry.contains("default");
    const std::string at = where + ".default";
    if (type == "float") {
        parameter.type = AnimatorParameterType::Float;
        if (hasDefault) parameter.defaultFloat = ReadFloat(entry["default"], at);
    } else if (type == "int") {
        parameter.type = AnimatorParameterType::Int;
        if (hasDefault) parameter.defaultInt = ReadInt(entry["default"], at);
    } else if (type == "bool") {
        parameter.type = AnimatorParameterType::Bool;
        if (hasDefault) parameter.defaultBool = ReadBool(entry["default"], at);
    } else if (type == "trigger") {
        parameter.type = AnimatorParameterType::Trigger;
        // The mere presence of the key is refused, so even "default": false on a trigger throws.
        if (hasDefault) throw Error(at + ": a trigger starts unset");
    } else {
        throw Error(where + ".type: '" + type + "' is not float, int, bool or trigger");
    }
    return parameter;
}

// Takes a clip in either of its two forms: an object is read in place, and anything else is read
// as a path. An inline clip needs no current world. Errors from the clip reader know only the
// clip's own fields, so they are thrown again with the state's position in front, such as
// "layers[0].states[1].clip: ".
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& j, const std::string& where) {
    if (j.is_object()) {
        try {
            return AnimationClipReader::Read(j);
        } catch (const Error& e) {
            throw Error(where + ": " + e.what());
        }
    }
    const std::string path = ReadString(j, where);
    World* world = World::Current();
    // No current world, a failed load and an asset of another type all end as null here, so the
    // one check below covers all three.
    auto clip =
        world ? std::dynamic_pointer_cast<AnimationClip>(world->Resources().LoadAsset(path)) : nullptr;
    if (!clip) throw Error(where + ": no animation clip loads from '" + path + "'");
    return clip;
}

AnimatorControllerLayer ReadLayer(const nlohmann::json& entry, const std::string& where) {
    CheckKeys(entry, {"name", "weight", "default", "states"}, where);
    if (!entry.contains("name") || !entry.contains("states"))
        throw Error(where + ": needs \"name\" and \"states\"");
    AnimatorControllerLayer layer;
    layer.name = ReadString(entry["name"], where + ".name");
    if (entry.contains("weight")) layer.weight = ReadFloat(entry["weight"], where + ".weight");
    // An empty array passes through this function; AddLayer is what refuses a layer without
    // states.
    const auto& states = ReadArray(entry["states"], where + ".states");
    // Holds each "next" as a name until all states are read, because a state may lead to one
    // listed after it. If states[0] is "Press" with next "Idle" and "Idle" is states[1], the
    // second loop sets next of "Press" to 1.
    std::vector<std::string> nextNames(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = where + ".states[" + std::to_string(i) + "]";
        const auto& s = states[i];
        CheckKeys(s, {"name", "clip", "loop", "speed", "next"}, at);
        if (!s.contains("name")) throw Error(at + ": needs a \"name\"");
        AnimatorControllerState state;
        state.name = ReadString(s["name"], at + ".name");
        if (s.contains("clip") && !s["clip"].is_null()) state.clip = ReadClip(s["clip"], at + ".clip");
        // Has to follow the clip, whose flag is the fallback. An explicit "loop" wins, so false
        // stops a looping clip from looping; with neither the key nor a clip the result is false.
        state.loop =
            s.contains("loop") ? ReadBool(s["loop"], at + ".loop") : state.clip && state.clip->IsLooping();
        if (s.contains("speed")) state.speed = ReadFloat(s["speed"], at + ".speed");
        if (s.contains("next")) nextNames[i] = ReadString(s["next"], at + ".next");
        // Every pass pushes exactly one state or throws, which keeps layer.states[i] and
        // nextNames[i] about the same state.
        layer.states.push_back(std::move(state));
    }
    // Finds the first state with the exact name, or -1. It reads layer.states by reference, so it
    // is of use only after the loop above has filled them.
    auto indexOf = [&](const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    for (size_t i = 0; i < states.size(); ++i) {
        // An empty name means no next state was given, and the index stays at -1.
        if (nextNames[i].empty()) continue;
        layer.states[i].next = indexOf(nextNames[i]);
        if (layer.states[i].next < 0) {
            throw Error(where + ".states[" + std::to_string(i) + "].next: no state '" + nextNames[i] +
                        "' in the layer");
        }
    }
    // Resolved after the states for the same reason as "next". With states "Idle", "Press" and
    // "Hidden", the default "Press" becomes 1; without the key the index stays 0.
    if (entry.contains("default")) {
        const std::string name = ReadString(entry["default"], where + ".default");
        layer.defaultState = indexOf(name);
        if (layer.defaultState < 0) throw Error(where + ".default: no state '" + name + "' in the layer");
    }
    return layer;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& document) {
    CheckKeys(document, {"parameters", "layers"}, "controller");
    auto controller = std::make_shared<AnimatorController>();
    if (document.contains("parameters")) {
        const auto& parameters = ReadArray(document["parameters"], "parameters");
        for (size_t i = 0; i < parameters.size(); ++i) {
            const std::string at = "parameters[" + std::to_string(i) + "]";
            AnimatorParameter parameter = ReadParameter(parameters[i], at);
            // Only AddParameter sits inside the try: its errors do not know the position in the
            // document, while those of ReadParameter already start with it and would otherwise
            // carry it twice.
            try {
                controller->AddParameter(std::move(parameter));
            } catch (const Error& e) {
                throw Error(at + ": " + e.what());
            }
        }
    }
    if (!document.contains("layers")) throw Error("controller: needs \"layers\"");
    const auto& layers = ReadArray(document["layers"], "layers");
    if (layers.empty()) throw Error("layers: needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string at = "layers[" + std::to_string(i) + "]";
        AnimatorControllerLayer layer = ReadLayer(layers[i], at);
        try {
            controller->AddLayer(std::move(layer));
        } catch (const Error& e) {
            throw Error(at + ": " + e.what());
        }
    }
    return controller;
}

// The file name is not used, so errors name fields of the document and not the file they came
// from.
std::shared_ptr<AnimatorController> AnimatorControllerReader::Load(const std::string& /*file*/,
                                                                   const std::vector<uint8_t>& bytes) {
    return Read(Parse(std::string(bytes.begin(), bytes.end())));
}

}  // namespace engine
