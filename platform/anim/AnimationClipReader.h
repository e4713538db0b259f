#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

// The authored form of a clip (assets/Resources/<path>.anim.json):
//   { "length": 1.0,            optional; else the last key or event time
//     "loop": false,            optional; the default loop flag of states playing it
//     "curves": [ { "path": "Icon",              optional; "" is the animator's own object
//                   "property": "localPosition",  or "localPosition.y", "color.a", "active"...
//                   "stepped": false,             optional; hold each key until the next
//                   "keys": [ { "time": 0, "value": [0, 0, 0] }, ... ] } ],
//     "events": [ { "time": 0.5, "function": "Play",
//                   "string": "", "int": 0, "float": 0 } ] }   parameters optional
// A key's value is a number for one channel, a list of all channels for a whole property
// (3 for vectors, 4 for colour) and true/false (or 0/1) for "active".
class AnimationClipReader {
public:
    // Throws engine::Error naming the offending field.
    static std::shared_ptr<AnimationClip> Read(const nlohmann::json& document);
    // The ResourceCache loader for ".anim.json" files.
    static std::shared_ptr<AnimationClip> Load(const std::string& file, const std::vector<uint8_t>& bytes);
};

}  // namespace engine
