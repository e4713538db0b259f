#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class AnimatorController;

// The authored form of a controller (assets/Resources/<path>.controller.json):
//   { "parameters": [ { "name": "Open", "type": "bool", "default": false } ],   float|int|bool|trigger
//     "layers": [ { "name": "Base Layer", "weight": 1, "default": "Idle",      default: first state
//                   "states": [ { "name": "Idle", "clip": "Anim/ButtonIdle", "loop": true },
//                               { "name": "Press", "clip": { ...inline clip... }, "speed": 2,
//                                 "next": "Idle" },
//                               { "name": "Hidden" } ] } ] }
// "clip" is a Resources path of a clip (which must load) or a clip written in place; "loop"
// defaults to the clip's own flag; "next" (non-looping states only) is taken when the clip ends.
class AnimatorControllerReader {
public:
    // Throws engine::Error naming the offending field; clips by path load through the current world.
    static std::shared_ptr<AnimatorController> Read(const nlohmann::json& document);
    // The ResourceCache loader for ".controller.json" files.
    static std::shared_ptr<AnimatorController> Load(const std::string& file,
                                                    const std::vector<uint8_t>& bytes);
};

}  // namespace engine
